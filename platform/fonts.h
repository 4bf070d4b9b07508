// TrueType text.
#pragma once

#include <cstdint>
#include <optional>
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

// Where the font library puts one Latin-1 letter: the box of its ink about its origin on the base line, y
// upwards, and how far it moves the origin for the next letter. Glyph 0, the font's mark for a letter that it
// lacks, is never kerned.
struct Letter {
    int glyph = 0;
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;
    int advance = 0;
};

// None where the font cannot load the letter; then no text that holds it is drawn.
std::optional<Letter> letter_metrics(const Font& font, std::uint8_t code);

// The pixels that the font library adds to the advance between two glyphs, as it draws them side by side.
int kerning(const Font& font, int first_glyph, int second_glyph);

// Above the base line; and of a whole line.
int font_ascent(const Font& font);
int font_height(const Font& font);

} // namespace FFI_SDL
