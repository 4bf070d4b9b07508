// The colours that all the art shares.
#pragma once

#include <cstdint>

namespace Vor_Starter {

// Each part runs from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double opacity = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(std::uint32_t hex, double opacity = 1) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, opacity};
}

constexpr Color mix(Color from, Color to, double share) {
    const auto part = [share](double a, double b) { return a + (b - a) * share; };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.opacity, to.opacity)};
}

namespace color {

constexpr Color ink = rgb(0x252b3f);
constexpr Color cream = rgb(0xfff6e0);
constexpr Color gold = rgb(0xf5c04a);

constexpr Color ocean = rgb(0x2b7399);
constexpr Color sea = rgb(0x3489a9);
constexpr Color coast = rgb(0x45a5b9);
constexpr Color shallows = rgb(0x6fc6c8);
constexpr Color foam = rgb(0xdcf4ec);
constexpr Color sand = rgb(0xf4e4b4);
constexpr Color desert = rgb(0xedcd8a);
constexpr Color plains = rgb(0xcdcf78);
constexpr Color grass = rgb(0x9fc86c);
constexpr Color tundra = rgb(0xd9e5db);

constexpr Color leaf = rgb(0x5fa556);
constexpr Color pine = rgb(0x37866a);
constexpr Color autumn = rgb(0xe39a45);
constexpr Color rock = rgb(0xb7aea6);
constexpr Color snow = rgb(0xfbfcf8);

constexpr Color brick = rgb(0xd8654a);
constexpr Color wood = rgb(0xb07b4a);
constexpr Color leather = rgb(0x6e4a36);
constexpr Color steel = rgb(0xcdd7df);
constexpr Color skin = rgb(0xf6c9a0);

// Both are laid over other colours. The light comes from the left.
constexpr Color shade = rgb(0x232b66, 0.27);
constexpr Color light = rgb(0xfffbd0, 0.28);

// Stands in a figure for the colour that its pose gives it.
constexpr Color livery = rgb(0xff00ff);

} // namespace color

} // namespace Vor_Starter
