/*
 * Wraps SDL_ttf so that fonts, surfaces and the library itself are held by handles. Failures in
 * opening, drawing and measuring come back as empty values, while start_ttf ends in a fatal error.
 * It must run before a font is opened, and the handle that it returns must outlive the fonts.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include "base/fatal.h"
#include "platform/sdl_records.h"
#include "platform/system.h"

namespace FFI_SDL {

using namespace Vor_Base;

Library start_ttf() {
    if (ttf_init() != 0) fatal("cannot start SDL_ttf: {}", get_error());
    return Library(ttf_quit);
}

int ttf_init() {
    return TTF_Init();
}

void ttf_quit() {
    TTF_Quit();
}

Font open_font(const std::string& file, int point_size) {
    return Font(TTF_OpenFont(file.c_str(), point_size));
}

void ttf_close_font(_TTF_Font* font) {
    TTF_CloseFont(font);
}

Surface render_text(const Font& font, const std::string& text, Rgb color) {
    ::SDL_Color ink{};
    poke_color(ink, color);
    return Surface(TTF_RenderText_Blended(font.get(), text.c_str(), ink));
}

Surface render_text_blended(const Font& font, const std::string& text, std::uint32_t color) {
    // The cast keeps the low eight bits after the shift: 0x102030 gives red 0x30, green 0x20 and
    // blue 0x10.
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return render_text(font, text, {channel(0), channel(8), channel(16)});
}

Size text_extent(const Font& font, const std::string& text) {
    Size size;
    if (TTF_SizeText(font.get(), text.c_str(), &size.w, &size.h) != 0) return {};
    return size;
}

std::optional<Letter> letter_metrics(const Font& font, std::uint8_t code) {
    // SDL_ttf answers with the glyph's index in the font, or 0 if it has none.
    Letter letter{.glyph = TTF_GlyphIsProvided(font.get(), code)};
    if (TTF_GlyphMetrics(font.get(), code, &letter.min_x, &letter.max_x, &letter.min_y, &letter.max_y,
                         &letter.advance) != 0)
        return {};
    return letter;
}

int kerning(const Font& font, int first_glyph, int second_glyph) {
    // Takes glyph indices such as Letter::glyph, not character codes.
    return TTF_GetFontKerningSize(font.get(), first_glyph, second_glyph);
}

int font_ascent(const Font& font) {
    return TTF_FontAscent(font.get());
}

int font_height(const Font& font) {
    return TTF_FontHeight(font.get());
}

} // namespace FFI_SDL
