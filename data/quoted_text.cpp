#include "data/quoted_text.h"

#include <array>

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

// Stands for nothing: it parts an escape from a character that would read as more of it.
constexpr std::string_view separator = "\\&";

bool needs_separator(char previous, char next) {
    return (char_code(previous) > delete_code && is_digit(next)) || (previous == shift_out && next == 'H');
}

const std::array<std::string, 256>& written_forms() {
    static const auto forms = [] {
        std::array<std::string, 256> table;
        for (int code = 0; code < std::ssize(table); ++code) table[code] = escaped_char(code);
        return table;
    }();
    return forms;
}

// At a backslash. The longest escape wins, since \SO is also how \SOH begins.
char p_escape(Parser& in) {
    char meant = '\\';
    std::size_t length = 1;
    for (int code = 0; const std::string& form : written_forms()) {
        if (form.size() > length && in.rest().starts_with(form)) {
            meant = static_cast<char>(code);
            length = form.size();
        }
        ++code;
    }
    in.take(length);
    return meant;
}

} // namespace

std::string escaped_char(int code) {
    if (code < ' ') return fmt::format("\\{}", control_names[code]);
    if (code == '"' || code == '\\') return {'\\', static_cast<char>(code)};
    if (code == delete_code) return "\\DEL";
    if (code > delete_code) return fmt::format("\\{}", code);
    return {static_cast<char>(code)};
}

std::string quoted_text(std::string_view text) {
    std::string quoted = "\"";
    char previous = '"';
    for (const char c : text) {
        if (needs_separator(previous, c)) quoted += separator;
        quoted += written_forms()[char_code(c)];
        previous = c;
    }
    quoted += '"';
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
