// Binary files, spelt out.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Vor_Test {

inline std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) text += static_cast<char>(value);
    return text;
}

inline std::string u16(int value) {
    return bytes({value, value >> 8});
}

inline std::string u32(int value) {
    return u16(value) + u16(value >> 16);
}

inline std::string join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

// Zeros, but for the fields at their offsets.
inline std::string record(int size, std::initializer_list<std::pair<int, std::string>> fields = {}) {
    std::string text(size, '\0');
    for (const auto& [offset, field] : fields) text.replace(offset, field.size(), field);
    return text;
}

} // namespace Vor_Test
