/*
 * Turns text into pixels in two ways: TrueType text is rendered to a black surface and then
 * blitted, while console text is copied glyph by glyph from a strip. The TrueType functions that
 * take a string go through render_black_text, so measuring and drawing see the same cut text. A
 * strip has to pass through prepare_glyph_strip once before draw_glyph_text can show white ink on
 * a transparent ground.
 */
#include "client/render/text.h"

#include <algorithm>
#include <string>

#include "base/latin1.h"
#include "client/render/boxes.h"
#include "data/art_layout.h"
#include "data/limits.h"
#include "platform/constants.h"
#include "platform/fonts.h"
#include "platform/surfaces.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;

namespace {

// The longest start of the text that is no wider than the limit, found by halves: each measure is cheap, a
// picture is not.
std::string fitting_text(const Font& font, std::string text) {
    if (text_extent(font, text).w <= max_text_width) return text;
    // The first `fits` characters are known to fit and the first `too_wide` are known not to. If 6
    // of 10 characters fit, the middle goes 5, 7, 6 and the loop ends with 6 and 7.
    std::size_t fits = 0;
    std::size_t too_wide = text.size();
    while (too_wide - fits > 1) {
        const std::size_t middle = fits + (too_wide - fits) / 2;
        (text_extent(font, text.substr(0, middle)).w <= max_text_width ? fits : too_wide) = middle;
    }
    text.resize(fits);
    return text;
}

} // namespace

Surface render_black_text(const Font& font, std::string_view text) {
    // The cut by count comes first, so that the copy and the measuring stay bounded however long
    // the text is.
    return render_text(font, fitting_text(font, std::string(text.substr(0, max_shown_text))), color::black);
}

Size text_size(const Font& font, std::string_view text) {
    return surface_size(render_black_text(font, text));
}

void draw_text(SurfaceRef target, Point at, const Font& font, std::string_view text) {
    blit_surface(render_black_text(font, text), target, at);
}

void draw_text_right(SurfaceRef target, Point at, const Font& font, std::string_view text, int width) {
    const Surface image = render_black_text(font, text);
    const Size size = surface_size(image);
    // A picture 80 wide in a room of 50 shows its first 50 columns, starting at at.x - 50, so it
    // still ends at at.x. A room of zero or less draws nothing.
    const int shown = std::min(size.w, width);
    if (shown > 0) blit_rect(image, rect_at({}, {shown, size.h}), target, at - Point{shown, 0});
}

void draw_centred(SurfaceRef target, Point at, SurfaceRef image) {
    const Size size = surface_size(image);
    blit_surface(image, target, at - Point{size.w / 2, size.h / 2});
}

void prepare_glyph_strip(SurfaceRef strip) {
    constexpr int ground_index = 0;
    constexpr int opaque = 255;
    set_alpha(strip, 0, opaque);
    set_color_key(strip, sdl_srccolorkey, ground_index);
    set_color(strip, ground_index, color::black);
    set_color(strip, glyph_ink_index, color::white);
}

void draw_glyph_text(SurfaceRef target, Point at, SurfaceRef strip, std::string_view text) {
    for (const char c : text.substr(0, max_shown_text)) {
        // The glyphs lie in one row by character code: code 65 starts 65 glyph widths from the
        // left.
        blit_rect(strip, rect_at({glyph_size.w * char_code(c), 0}, glyph_size), target, at);
        at.x += glyph_size.w;
    }
}

} // namespace Vor_Render
