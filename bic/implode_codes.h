// The fixed prefix codes of the implode format.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vor_Unpack {

// The length of each symbol's code, in bits.
// clang-format off
constexpr std::array<std::uint8_t, 256> literal_code_lengths = {
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
};

constexpr std::array<std::uint8_t, 16> length_code_lengths = {
     2,  3,  3,  3,  4,  4,  4,  5,  5,  5,  5,  6,  6,  6,  7,  7,
};

constexpr std::array<std::uint8_t, 64> distance_code_lengths = {
     2,  4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  6,  6,  6,  6,  6,
     6,  6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,
     8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,
};

// A match's length is its symbol's base plus a number of that many extra bits.
constexpr std::array length_base       = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array length_extra_bits = {0, 0, 0, 0, 0, 0, 0, 0,  1,  2,  3,  4,  5,  6,   7,   8};
// clang-format on

// The length that ends the stream.
constexpr int end_code = 519;

constexpr int max_code_length = 13;

// Each symbol's code as the stream holds it, first bit lowest. The codes are canonical (shorter ones
// first, equal lengths in symbol order) and are stored with every bit inverted.
template <std::size_t symbols>
constexpr std::array<std::uint16_t, symbols> stream_codes(const std::array<std::uint8_t, symbols>& lengths) {
    std::array<std::uint16_t, symbols> codes{};
    unsigned next = 0;
    for (int length = 1; length <= max_code_length; ++length, next *= 2) {
        for (std::size_t symbol = 0; symbol < symbols; ++symbol) {
            if (lengths[symbol] != length) continue;
            for (int bit = 0; bit < length; ++bit)
                codes[symbol] = static_cast<std::uint16_t>(codes[symbol] << 1 | (~next >> bit & 1));
            ++next;
        }
    }
    return codes;
}

} // namespace Vor_Unpack
