/*
 * Reads the two fonts at the paths that the build supplies; a failure is fatal. The text font is
 * passed on as raw bytes, while the console font is rendered once as a single line of text and
 * reduced to a strip of two colours.
 */
#include "starter/fonts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/fatal.h"
#include "platform/fonts.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"

namespace Vor_Starter {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;

namespace {

constexpr int glyph_count = 128;
constexpr Rgb white{255, 255, 255};

std::string every_glyph() {
    // Codes without a visible glyph stay blanks, so that each glyph stands at its code's place:
    // 'A' is cell 65.
    std::string text(glyph_count, ' ');
    for (char code = '!'; code <= '~'; ++code) text[code] = code;
    return text;
}

// Rendered text is 32-bit ARGB, of one colour: only the opacity tells the glyphs from their ground.
bool is_inked(std::span<const std::uint8_t> row, int x) {
    // The text is white, so the smallest of the four bytes is the opacity, whatever their order.
    return std::ranges::min(row.subspan(4 * x, 4)) >= 128;
}

} // namespace

std::string text_font() {
    std::ostringstream bytes;
    // Inserting a stream buffer fails if it yields no character, so an empty file is fatal too.
    if (!(bytes << std::ifstream(STRANDHOLM_TEXT_FONT, std::ios::binary).rdbuf()))
        fatal("cannot read the font {}", STRANDHOLM_TEXT_FONT);
    return bytes.str();
}

Picture console_font() {
    const Library ttf = start_ttf();
    const Font font = open_font(STRANDHOLM_CONSOLE_FONT, 0); // a bitmap font's sizes go by number
    if (!font) fatal("cannot read the font {}", STRANDHOLM_CONSOLE_FONT);

    Picture strip{.size = {glyph_count * glyph_size.w, glyph_size.h}, .palette = {Rgb{}, white}};
    const Surface text = render_text(font, every_glyph(), white);
    // The loop below relies on this size, for it reads as many pixels as the strip has.
    if (surface_size(text) != strip.size)
        fatal("the glyphs of {} are not {} x {}", STRANDHOLM_CONSOLE_FONT, glyph_size.w, glyph_size.h);

    const LockedPixels pixels(text);
    for (int y = 0; y < strip.size.h; ++y)
        for (int x = 0; x < strip.size.w; ++x) strip.at({x, y}) = is_inked(pixels.row(y), x);
    return strip;
}

} // namespace Vor_Starter
