// Binary files are put together as strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Vor_Starter {

// Both numbers have their low byte first.
inline std::string u16(auto value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

inline std::string u32(auto value) {
    return u16(value) + u16(value >> 16);
}

inline std::string u8(auto value) {
    return {static_cast<char>(value)};
}

struct Field {
    std::size_t offset;
    std::string bytes;
};

// Zeros wherever no field lies.
inline std::string record(std::size_t size, std::initializer_list<Field> fields = {}) {
    std::string whole(size, '\0');
    for (const auto& [offset, bytes] : fields) whole.replace(offset, bytes.size(), bytes);
    return whole;
}

} // namespace Vor_Starter
