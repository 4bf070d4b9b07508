// The map's diamond grid: tiles lie where x + y is even, and both coordinates wrap around.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/arithmetic.h"
#include "base/geometry.h"

namespace Vor_Data {

namespace step {
constexpr Vor_Base::Point none{0, 0};
constexpr Vor_Base::Point n{0, -2};
constexpr Vor_Base::Point ne{1, -1};
constexpr Vor_Base::Point e{2, 0};
constexpr Vor_Base::Point se{1, 1};
constexpr Vor_Base::Point s{0, 2};
constexpr Vor_Base::Point sw{-1, 1};
constexpr Vor_Base::Point w{-2, 0};
constexpr Vor_Base::Point nw{-1, -1};
} // namespace step

struct Direction {
    std::string_view name;
    Vor_Base::Point step;
};

constexpr auto direction_table = std::to_array<Direction>({
    {"sw", step::sw},
    {"s", step::s},
    {"se", step::se},
    {"w", step::w},
    {"*", step::none},
    {"e", step::e},
    {"nw", step::nw},
    {"n", step::n},
    {"ne", step::ne},
});

// The place of a position's tile in the map's table; -1 while there is no map.
constexpr int wrap_tile_index(Vor_Base::Size map, Vor_Base::Point position) {
    if (map.w <= 0 || map.h <= 0) return -1;
    const std::int64_t row = Vor_Base::floor_mod(position.y, map.h);
    return Vor_Base::wrap32((row * map.w + Vor_Base::floor_mod(position.x, map.w)) / 2);
}

// The other way round, for an index that the map has.
constexpr Vor_Base::Point tile_position(Vor_Base::Size map, int index) {
    const int y = 2 * index / map.w;
    const int x = 2 * index % map.w;
    return {x + (x + y) % 2, y};
}

// Positions are stored unwrapped, so one tile has many.
constexpr bool same_tile(Vor_Base::Size map, Vor_Base::Point a, Vor_Base::Point b) {
    return wrap_tile_index(map, a) == wrap_tile_index(map, b);
}

} // namespace Vor_Data
