// Chance that falls the same way on every run and every machine.
#pragma once

#include <cstdint>

namespace Vor_Starter {

class Dice {
public:
    explicit constexpr Dice(int seed) : state_(static_cast<std::uint32_t>(seed)) {}

    constexpr int below(int limit) { return static_cast<int>(next() % limit); }
    constexpr double between(double low, double high) { return low + (high - low) * next() / 0x1p32; }

private:
    // Scrambled, so that neighbouring seeds have nothing in common.
    constexpr std::uint32_t next() {
        std::uint32_t bits = state_ += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x85EBCA6B;
        bits = (bits ^ bits >> 13) * 0xC2B2AE35;
        return bits ^ bits >> 16;
    }

    std::uint32_t state_;
};

} // namespace Vor_Starter
