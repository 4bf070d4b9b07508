#include "data/quoted_text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "base/latin1.h"

namespace Vor_Data {

using namespace Vor_Base;

namespace {

constexpr auto control_names = std::to_array<std::string_view>({
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",  "n",   "v",   "f",  "r",  "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
});
constexpr int shift_out = 14;
constexpr int delete_code = 127;
constexpr int code_count = 256;
// A character is written in at most four: \255, \DEL or \ESC, say. A separator comes only before a digit or
// an H, which are written as themselves, so the two of them take three.
constexpr std::size_t widest_written_char = 4;

// Stands for nothing: it parts an escape from a character that would read as more of it.
constexpr std::string_view separator = "\\&";

bool needs_separator(char previous, char next) {
    return (char_code(previous) > delete_code && is_digit(next)) || (previous == shift_out && next == 'H');
}

const std::array<std::string, code_count>& written_forms() {
    static const auto forms = [] {
        std::array<std::string, code_count> table;
        for (int code = 0; code < std::ssize(table); ++code) table[code] = escaped_char(code);
        return table;
    }();
    return forms;
}

constexpr int first_numbered = delete_code + 1;
constexpr std::size_t numbered_size = 4; // \128 to \255

// What a backslash and three digits stand for, if they write a code that is written as a number.
std::optional<char> numbered_escape(std::string_view text) {
    if (text.size() < numbered_size || !std::all_of(text.begin() + 1, text.begin() + numbered_size, is_digit))
        return std::nullopt;
    const int code = (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    if (code < first_numbered || code >= code_count) return std::nullopt;
    return static_cast<char>(code);
}

// The codes whose escapes go on with each character after the backslash, longest first, since \SO is also how
// \SOH begins. The numbers are left out: they are read as numbers, not looked for one by one.
const std::array<std::vector<int>, code_count>& escapes_by_second_char() {
    static const auto table = [] {
        std::array<std::vector<int>, code_count> codes;
        for (int code = 0; code < first_numbered; ++code) {
            const std::string& form = written_forms()[code];
            if (form.size() > 1) codes[char_code(form[1])].push_back(code);
        }
        for (std::vector<int>& list : codes)
            std::ranges::sort(list, std::greater{}, [](int code) { return written_forms()[code].size(); });
        return codes;
    }();
    return table;
}

// At a backslash: a few comparisons, whatever the escape.
char p_escape(Parser& in) {
    const std::string_view text = in.rest();
    if (const std::optional<char> numbered = numbered_escape(text)) {
        in.take(numbered_size);
        return *numbered;
    }
    if (text.size() > 1) {
        for (const int code : escapes_by_second_char()[char_code(text[1])]) {
            const std::string& form = written_forms()[code];
            if (text.starts_with(form)) {
                in.take(form.size());
                return static_cast<char>(code);
            }
        }
    }
    in.take(1);
    return '\\';
}

} // namespace

std::string escaped_char(int code) {
    if (code < ' ') return fmt::format("\\{}", control_names[code]);
    if (code == '"' || code == '\\') return {'\\', static_cast<char>(code)};
    if (code == delete_code) return "\\DEL";
    if (code > delete_code) return fmt::format("\\{}", code);
    return {static_cast<char>(code)};
}

std::size_t widest_quoted(std::size_t length) {
    return 2 + length * widest_written_char;
}

char* write_quoted(char* out, std::string_view text) {
    const std::array<std::string, code_count>& forms = written_forms();
    *out++ = '"';
    char previous = '"';
    for (const char c : text) {
        if (needs_separator(previous, c)) out = std::ranges::copy(separator, out).out;
        out = std::ranges::copy(forms[char_code(c)], out).out;
        previous = c;
    }
    *out++ = '"';
    return out;
}

std::string quoted_text(std::string_view text) {
    std::string quoted(widest_quoted(text.size()), '\0');
    quoted.resize(write_quoted(quoted.data(), text) - quoted.data());
    return quoted;
}

std::string console_text(std::string_view text) {
    return has_control(text) ? quoted_text(text) : std::string(text);
}

std::string p_quoted_string(Parser& in) {
    std::string text;
    in.expect("\"");
    while (true) {
        text += in.take_while([](char c) { return c != '"' && c != '\\'; });
        if (!in.rest().starts_with('\\')) break;
        if (!in.accept(separator)) text += p_escape(in);
    }
    in.expect("\"");
    return text;
}

} // namespace Vor_Data
