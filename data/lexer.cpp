/*
 * Reads keys, integers, masks and decimals from the front of a parser, each function taking just
 * its own characters so that record parsers can chain them. The returned value does not tell a
 * failure; the parser's failure() does.
 */
#include "data/lexer.h"

#include <ranges>

#include "base/arithmetic.h"
#include "base/latin1.h"

namespace Vor_Data {

using namespace Vor_Base;

namespace {

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::uint32_t hex_digit_value(char c) {
    return is_digit(c) ? c - '0' : lower_case(c) - 'a' + 10;
}

std::string_view p_digits(Parser& in) {
    return in.expect_some(is_digit, "a digit");
}

} // namespace

void p_spaces(Parser& in) {
    in.take_while(is_white_space);
}

void p_key(Parser& in, std::string_view key) {
    p_spaces(in);
    in.expect(key);
    in.expect("=");
}

char p_sign(Parser& in) {
    return in.accept("-") ? '-' : '+';
}

int p_int_digits(Parser& in, char sign) {
    int value = 0;
    // Wrapping lets the smallest int through: 2147483648 wraps to -2147483648, and negating that
    // wraps to itself.
    for (const char digit : p_digits(in)) value = wrapping_add(wrapping_mul(value, 10), digit - '0');
    return sign == '+' ? value : wrapping_sub(0, value);
}

int p_int(Parser& in) {
    return p_int_digits(in, p_sign(in));
}

int p_int_field(Parser& in, std::string_view key) {
    p_key(in, key);
    return p_int(in);
}

std::uint32_t p_hex_digits(Parser& in, int count) {
    std::uint32_t value = 0;
    for (int place = 0; place < count; ++place)
        value = value << 4 | hex_digit_value(in.expect_one(is_hex_digit, "a hexadecimal digit"));
    return value;
}

Mask p_hex_int(Parser& in) {
    in.expect("0x");
    return p_hex_digits(in, 8);
}

double p_double(Parser& in, Fraction fraction) {
    const char sign = p_sign(in);
    double whole = 0.0;
    for (const char digit : p_digits(in)) whole = 10.0 * whole + (digit - '0');

    double tenths = 0.0;
    // An optional fraction may be missing altogether, but a point, once there, needs a digit after
    // it.
    if (fraction == Fraction::required || in.rest().starts_with('.')) {
        in.expect(".");
        // Runs from the last digit to the first: for .25, 5 gives 0.5, then 2 gives 0.1 * 2.5 =
        // 0.25.
        for (const char digit : p_digits(in) | std::views::reverse) tenths = 0.1 * (tenths + (digit - '0'));
    }
    // The sign waits for the whole sum, so that -0.5 keeps it although its whole part is zero.
    return sign == '-' ? -(whole + tenths) : whole + tenths;
}

} // namespace Vor_Data
