// What the numbers in the records mean, where both programs must agree.
#pragma once

#include "base/arithmetic.h"
#include "data/records.h"

namespace Vor_Data {

namespace terrain_code {
constexpr int grassland = 2;
constexpr int tundra = 3;
constexpr int flood_plain = 4;
constexpr int hills = 5;
constexpr int mountains = 6;
constexpr int forest = 7;
constexpr int first_water = 9;
constexpr int last_water = 11;
} // namespace terrain_code

// The terrain that a tile shows and that units cross.
constexpr int real_terrain(const Tile& tile) {
    return tile.terrain >> 4;
}

// The ground that lies under it.
constexpr int base_terrain(const Tile& tile) {
    return tile.terrain & 15;
}

constexpr bool is_water(const Tile& tile) {
    return real_terrain(tile) >= terrain_code::first_water && real_terrain(tile) <= terrain_code::last_water;
}

constexpr bool is_high_ground(const Tile& tile) {
    return real_terrain(tile) == terrain_code::hills || real_terrain(tile) == terrain_code::mountains;
}

constexpr int road_overlay = 1;

constexpr bool has_road(const Tile& tile) {
    return (tile.overlays & road_overlay) != 0;
}

// The flags of Tile::bonuses, which only change a tile's looks.
constexpr int rich_grassland_bonus = 1;
constexpr int snow_bonus = 16;

// The bits of Tile::river.
namespace river_edge {
constexpr int ne = 1;
constexpr int se = 3;
constexpr int sw = 5;
constexpr int nw = 7;
} // namespace river_edge

constexpr bool has_river(const Tile& tile, int edge) {
    return has_bit(tile.river, edge);
}

// The unit types that have a role.
constexpr int founder_proto = 0;
constexpr int road_builder_proto = 1;
constexpr int first_fighter_proto = 6;

// The values of Proto::class_ that bind a unit to its element.
constexpr int land_class = 0;
constexpr int sea_class = 1;

constexpr int no_tech_required = -1;

// Movement is counted in thirds of a point, the price of a step along a road.
constexpr int in_thirds(int movement_points) {
    return Vor_Base::wrapping_mul(3, movement_points);
}

inline int thirds_left(const Proto& proto, const Unit& unit) {
    return Vor_Base::wrapping_sub(in_thirds(proto.movement), unit.moved);
}

// The rules give costs in tens of shields.
constexpr int in_shields(int cost) {
    return Vor_Base::wrapping_mul(10, cost);
}

} // namespace Vor_Data
