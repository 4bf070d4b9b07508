// The bytes of PCX, PNG and FLC files.
#pragma once

#include <string>
#include <vector>

#include "starter/picture.h"

namespace Vor_Starter {

// A film is one picture that holds its frames from top to bottom, so that they share a palette.
struct Animation {
    std::vector<Picture> directions; // a film for each
    int frames = 0;                  // in each film
    int frame_ms = 0;
};

// PCX wants an even width, and our PNG fewer than 65,000 pixels.
std::string pcx_file(const Picture& picture);
std::string png_file(const Picture& picture);
std::string flc_file(const Animation& animation);

} // namespace Vor_Starter
