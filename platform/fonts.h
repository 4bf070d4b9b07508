// TrueType text.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "platform/handles.h"

namespace FFI_SDL {

// A failure is fatal.
Library start_ttf();

int ttf_init();
void ttf_quit();

// No font on failure.
Font open_font(const std::string& file, int point_size);

// Anti-aliased Latin-1 text on a clear ground. No surface for an empty text, or on failure.
Surface render_text(const Font& font, const std::string& text, Vor_Base::Rgb color);

// The same, with the colour as 0xBBGGRR.
Surface render_text_blended(const Font& font, const std::string& text, std::uint32_t color);

// The size of the picture that render_text makes, without drawing it; none on failure.
Vor_Base::Size text_extent(const Font& font, const std::string& text);

// The most pixels that one Latin-1 letter takes in either direction: the height of a line, or the width or
// height of a letter's ink.
int largest_letter(const Font& font);

} // namespace FFI_SDL
