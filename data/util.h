// Small text and number utilities.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vor_Util {

// Takes the accent off the small letters that French uses most; every other character stays.
char fold_accent(char c);
std::string fold_accents(std::string_view text);

// Takes "%0Nd" or "%0Nx" and writes exactly the N lowest digits. Any other format gives no text.
std::string format_number(std::string_view format, int number);

// Exactly `width` lower-case digits, the lowest ones, and then the suffix.
std::string hex_digits(std::uint32_t value, int width, std::string_view suffix = {});
std::string show_hex32(std::uint32_t value);
std::string hex2_text(std::uint32_t value);

// The last four characters, in lower case.
std::string file_suffix(std::string_view name);

} // namespace Vor_Util
