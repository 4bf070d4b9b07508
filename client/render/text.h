// Text in the two fonts: the TrueType one, always black, and the console's strip of glyphs.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "platform/handles.h"

namespace Vor_Render {

// The distance between two lines of TrueType text.
constexpr int line_pitch = 17;

// No surface for an empty text. A text that is several screens wide is cut to the characters that fit.
FFI_SDL::Surface render_black_text(const FFI_SDL::Font& font, std::string_view text);
Vor_Base::Size text_size(const FFI_SDL::Font& font, std::string_view text);

// The point is the text's top left corner, its top right corner, or the centre of a rendered text. A
// right-aligned text keeps to a room of `width` pixels: one that is wider shows only its first pixels.
void draw_text(FFI_SDL::SurfaceRef target, Vor_Base::Point at, const FFI_SDL::Font& font,
               std::string_view text);
void draw_text_right(FFI_SDL::SurfaceRef target, Vor_Base::Point at, const FFI_SDL::Font& font,
                     std::string_view text, int width);
void draw_centred(FFI_SDL::SurfaceRef target, Vor_Base::Point at, FFI_SDL::SurfaceRef image);

// Makes the strip's ground transparent and its ink white.
void prepare_glyph_strip(FFI_SDL::SurfaceRef strip);
void draw_glyph_text(FFI_SDL::SurfaceRef target, Vor_Base::Point at, FFI_SDL::SurfaceRef strip,
                     std::string_view text);

} // namespace Vor_Render
