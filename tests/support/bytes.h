// Binary files, spelt out.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "starter/bytes.h"

namespace Vor_Test {

using Vor_Starter::record;
using Vor_Starter::u16;
using Vor_Starter::u32;

// Short helpers that spell out binary data: bytes keeps the low eight bits of each number, zeros
// included, and join strings pieces together.
inline std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) text += static_cast<char>(value);
    return text;
}

// A string keeps its null bytes here, but a literal ends at its first one.
inline std::string join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

} // namespace Vor_Test
