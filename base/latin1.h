// Character classes of the game's 8-bit texts, independent of the locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Vor_Base {

constexpr int char_code(char c) {
    return static_cast<unsigned char>(c);
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// What a terminal would obey: the codes below the blank, delete, and Latin-1's second block of controls.
constexpr bool is_control(char c) {
    const int code = char_code(c);
    return code < ' ' || (code >= 127 && code <= 159);
}

// Includes the no-break space.
constexpr bool is_white_space(char c) {
    return (c >= '\t' && c <= '\r') || c == ' ' || char_code(c) == 160;
}

constexpr char lower_case(char c) {
    const int code = char_code(c);
    const bool capital = (c >= 'A' && c <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    return capital ? static_cast<char>(code + 0x20) : c;
}

inline std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lower_case(c);
    return lower;
}

inline bool has_control(std::string_view text) {
    return std::ranges::any_of(text, is_control);
}

} // namespace Vor_Base
