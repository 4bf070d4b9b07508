// Integer arithmetic that is defined for every number a file or a peer can send.
#pragma once

#include <concepts>
#include <cstdint>

namespace Vor_Base {

// The low 32 bits of a wider result.
constexpr int wrap32(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

constexpr int wrapping_add(int a, int b) {
    return wrap32(std::int64_t{a} + b);
}

constexpr int wrapping_sub(int a, int b) {
    return wrap32(std::int64_t{a} - b);
}

constexpr int wrapping_mul(int a, int b) {
    return wrap32(std::int64_t{a} * b);
}

// The remainder in 0 .. divisor - 1. The divisor must be positive.
template <std::signed_integral Int>
constexpr Int floor_mod(Int value, int divisor) {
    const Int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// The quotient rounded toward minus infinity. The divisor must be positive.
template <std::signed_integral Int>
constexpr Int floor_div(Int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace Vor_Base
