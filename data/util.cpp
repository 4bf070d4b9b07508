/*
 * Writes numbers with a fixed count of digits, folds accented Latin-1 letters to plain ones and
 * takes the end of a file name. The number writers all end in lowest_digits, which fills its text
 * from the right and drops whatever does not fit. No state is kept between calls.
 */
#include "data/util.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/latin1.h"

namespace Vor_Util {

using namespace Vor_Base;

namespace {

char hex_digit_char(int value) {
    return "0123456789abcdef"[value];
}

// A negative number comes out as its complement.
std::string lowest_digits(int number, int base, int width) {
    std::string digits(std::max(width, 0), '0');
    // With base 10 and width 3, 1234 gives "234", and -1 gives "999", as the division rounds down
    // and leaves -1 at every place.
    for (int place = width - 1; place >= 0; --place) {
        digits[place] = hex_digit_char(floor_mod(number, base));
        number = floor_div(number, base);
    }
    return digits;
}

} // namespace

char fold_accent(char c) {
    // The two strings pair up by position, so they must stay equally long: \xE7 at index 2 becomes
    // the c at index 2.
    constexpr std::string_view accented = "\xE0\xE2\xE7\xE8\xE9\xEA\xEE\xEF\xF4\xF9\xFB";
    constexpr std::string_view plain = "aaceeeiiouu";
    const std::size_t found = accented.find(c);
    return found == std::string_view::npos ? c : plain[found];
}

std::string fold_accents(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = fold_accent(c);
    return folded;
}

std::string format_number(std::string_view format, int number) {
    if (format.size() != 4 || !format.starts_with("%0")) return {};
    const int width = char_code(format[2]) - '0';
    if (format.back() == 'd') return lowest_digits(number, 10, width);
    if (format.back() == 'x') return lowest_digits(number, 16, width);
    return {};
}

std::string hex_digits(std::uint32_t value, int width, std::string_view suffix) {
    // From 0x80000000 up the value wraps to a negative int, whose complement has the same
    // hexadecimal digits: 0xFFFFFFFF becomes -1 and still gives "ffffffff".
    return lowest_digits(wrap32(value), 16, width).append(suffix);
}

std::string show_hex32(std::uint32_t value) {
    return std::string("0x").append(hex_digits(value, 8));
}

std::string hex2_text(std::uint32_t value) {
    return hex_digits(value, 2);
}

std::string file_suffix(std::string_view name) {
    // The min keeps the start in range, so a name shorter than four characters is taken whole.
    return lower_case(name.substr(name.size() - std::min<std::size_t>(name.size(), 4)));
}

} // namespace Vor_Util
