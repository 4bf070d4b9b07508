// The two fonts, taken from those of the system that the build found.
#pragma once

#include <string>

#include "starter/picture.h"

namespace Vor_Starter {

// The bytes of a TrueType file.
std::string text_font();

// The glyphs of the codes 0 to 127 side by side: index 1 on a ground of index 0.
Picture console_font();

} // namespace Vor_Starter
