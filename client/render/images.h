// Loading the installation's pictures.
#pragma once

#include <string_view>

#include "platform/handles.h"

namespace Vor_Render {

// No surface for a file that is missing, damaged, or neither PCX nor PNG.
FFI_SDL::Surface read_picture(std::string_view path);

// The rest trace the file's name, and end in a fatal error instead, after a line on standard error that says
// why the file cannot be read.
FFI_SDL::Surface load_image(std::string_view path);

// Palette entries 254 and 255 become transparent. A picture without a palette stays opaque.
FFI_SDL::Surface load_image_keyed(std::string_view path);

// The picture's shadow, ready for the display; no surface if the picture has no palette.
FFI_SDL::Surface load_shadow_image(std::string_view path);

// A player's colours, which are the first of its palette. One that the file's end cuts short is refused when
// it takes a colour that a unit needs, and told of on standard error otherwise.
FFI_SDL::Surface load_palette_image(std::string_view path);

} // namespace Vor_Render
