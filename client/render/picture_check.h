// A look at a picture file before SDL_image, which believes every size that it is told, gets to read it.
#pragma once

#include <string_view>

namespace Vor_Render {

// True for a PCX or PNG file whose sizes are possible.
bool is_sound_picture(std::string_view path);

} // namespace Vor_Render
