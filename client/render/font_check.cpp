#include "client/render/font_check.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "data/limits.h"
#include "platform/fonts.h"

namespace Vor_Render {

using namespace FFI_SDL;
using Vor_Config::max_letter_side;

namespace {

struct CodedLetter {
    int code = 0;
    Letter letter;
};

// Those that the font can load of the Latin-1 letters that a text may hold: all but 0, which ends it.
using Letters = std::vector<CodedLetter>;

Letters read_letters(const Font& font) {
    constexpr int last_code = 255;
    Letters letters;
    for (int code = 1; code <= last_code; ++code)
        if (const auto letter = letter_metrics(font, static_cast<std::uint8_t>(code)))
            letters.push_back({code, *letter});
    return letters;
}

// How far SDL_ttf moves the origin from one letter to the next.
int step(const Font& font, const Letter& first, const Letter& second) {
    const bool kerned = first.glyph != 0 && second.glyph != 0;
    return first.advance + (kerned ? kerning(font, first.glyph, second.glyph) : 0);
}

// The pictures of the names in view are kept, and the room that each letter takes decides their size: its
// ink, and its step to each letter that may follow it.
std::string size_fault(const Font& font, const Letters& letters) {
    int largest = font_height(font);
    for (const auto& [code, first] : letters) {
        largest = std::max({largest, first.max_x - first.min_x, first.max_y - first.min_y});
        for (const auto& second : letters) largest = std::max(largest, step(font, first, second.letter));
    }
    if (largest <= max_letter_side) return "";
    return fmt::format("its letters take up to {} pixels, past the limit of {}", largest, max_letter_side);
}

// SDL_ttf makes a text's picture as wide as the text's ink, puts the first letter's origin where that
// letter's ink begins at x = 0 or right of it, and keeps to the picture's rows and to its last byte, but
// writes whatever a letter puts left of x = 0 before the picture. So no letter may move the origin back, nor
// begin its ink left of the origin before it: then every letter begins at or right of the first.
std::string placement_fault(const Font& font, const Letters& letters) {
    for (const auto& first : letters)
        for (const auto& second : letters) {
            const int start = step(font, first.letter, second.letter) + std::min(0, second.letter.min_x);
            if (start < 0)
                return fmt::format(
                    "its kerning draws letter {} after letter {} at {} pixels left of the first", second.code,
                    first.code, -start);
        }
    return "";
}

// The letters of the game's own texts must each leave ink, and all of it within a line: SDL_ttf cuts off
// what rises above the font's ascent.
std::string legibility_fault(const Font& font, const Letters& letters) {
    const int ascent = font_ascent(font);
    for (int code = '!'; code <= '~'; ++code) {
        const auto found = std::ranges::find(letters, code, &CodedLetter::code);
        const Letter* letter = found == letters.end() ? nullptr : &found->letter;
        if (!letter || letter->max_x <= letter->min_x || letter->max_y <= letter->min_y)
            return fmt::format("its letter {} draws nothing", code);
        if (letter->max_y > ascent)
            return fmt::format("its letter {} rises {} pixels above its line, where it is cut off", code,
                               letter->max_y - ascent);
    }
    return "";
}

} // namespace

std::string font_fault(const Font& font) {
    const Letters letters = read_letters(font);
    for (const auto fault : {size_fault, placement_fault, legibility_fault})
        if (std::string found = fault(font, letters); !found.empty()) return found;
    return "";
}

} // namespace Vor_Render
