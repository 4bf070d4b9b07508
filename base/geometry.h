// Points, sizes, rectangles and colours.
#pragma once

#include <compare>
#include <cstdint>

#include "base/arithmetic.h"

namespace Vor_Base {

// Ordered by x, then by y.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(Point, Point) = default;
    // Wraps at 32 bits instead of overflowing: 2147483647 + 1 gives -2147483648.
    friend constexpr Point operator+(Point a, Point b) {
        return {wrapping_add(a.x, b.x), wrapping_add(a.y, b.y)};
    }
    friend constexpr Point operator-(Point a, Point b) {
        return {wrapping_sub(a.x, b.x), wrapping_sub(a.y, b.y)};
    }
};

struct Size {
    int w = 0;
    int h = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr Point corner() const { return {x, y}; }
    constexpr Size size() const { return {w, h}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect rect_at(Point corner, Size size) {
    return {corner.x, corner.y, size.w, size.h};
}

// The left and top edges belong to the rectangle, the right and bottom ones do not: x = 10 with w
// = 5 holds 10 to 14. A width or height of 0 or less holds nothing.
constexpr bool point_in_rect(Point point, Rect rect) {
    // Measuring from the corner means that x + w, which could overflow, is never formed.
    const Point inside = point - rect.corner();
    return inside.x >= 0 && inside.y >= 0 && inside.x < rect.w && inside.y < rect.h;
}

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

} // namespace Vor_Base
