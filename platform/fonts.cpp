#include "platform/fonts.h"

#include <algorithm>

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
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return render_text(font, text, {channel(0), channel(8), channel(16)});
}

Size text_extent(const Font& font, const std::string& text) {
    Size size;
    if (TTF_SizeText(font.get(), text.c_str(), &size.w, &size.h) != 0) return {};
    return size;
}

int largest_letter(const Font& font) {
    constexpr int last_letter = 255;
    int largest = TTF_FontHeight(font.get());
    for (int code = 1; code <= last_letter; ++code) {
        int min_x = 0;
        int max_x = 0;
        int min_y = 0;
        int max_y = 0;
        if (TTF_GlyphMetrics(font.get(), static_cast<std::uint16_t>(code), &min_x, &max_x, &min_y, &max_y,
                             nullptr) == 0)
            largest = std::max({largest, max_x - min_x, max_y - min_y});
    }
    return largest;
}

} // namespace FFI_SDL
