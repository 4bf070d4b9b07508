// A look at a picture file before SDL_image, which believes every size that it is told, gets to read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vor_Render {

struct PictureLook {
    // Why the file is no PCX or PNG file that SDL_image reads as it stands; empty for a sound one.
    std::string fault;
    // Of the 256 that an 8-bit PCX file holds after its pixels: fewer when the file is cut short there.
    // None for other pictures.
    std::optional<int> palette_colors;
};

PictureLook look_at_picture(std::string_view path);

} // namespace Vor_Render
