// A look at the TrueType font once it is open, before any text is drawn in it: SDL_ttf places each letter
// where the font says.
#pragma once

#include <string>

#include "platform/handles.h"

namespace Vor_Render {

// Why the font cannot be drawn safely and legibly; empty for a sound one.
std::string font_fault(const FFI_SDL::Font& font);

} // namespace Vor_Render
