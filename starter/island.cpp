/*
 * Builds the starter world from a chart of signs. make_island walks the tiles in index order, and
 * tile_at looks up each sign in the legend, works out the ground, rolls for a resource and picks a
 * ground cell from the grounds that meet there. Rivers come last, as they set edge bits on tiles
 * that must already exist. One Dice with a fixed seed serves the whole walk, so one roll more or
 * less changes the tiles after it.
 */
#include "starter/island.h"

#include <algorithm>
#include <array>

#include "base/fatal.h"
#include "base/tables.h"
#include "data/config.h"
#include "data/grid.h"
#include "data/rules.h"
#include "starter/chart.h"
#include "starter/ground.h"
#include "starter/sheets.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Data;
using enum Ground;

namespace {

constexpr Size map_size{chart.front().size(), chart.size()};

// The terrain code of each ground.
constexpr std::array ground_codes = {11, 10, 9, terrain_code::tundra, terrain_code::grassland, 1, 0};
constexpr int bare = -1;

struct Sign {
    char sign;
    Ground ground;
    int cover = bare;
    Resource resource = no_resource; // which it has now and then
    int bonuses = 0;
};

constexpr auto legend = std::to_array<Sign>({
    {'.', ocean},
    {'-', tundra, bare, sheep},
    {',', grass, bare, sheep},
    {'*', grass, bare, berries, rich_grassland_bonus},
    {'=', grass, terrain_code::flood_plain, wheat},
    {'_', plains, bare, wheat},
    {':', desert, bare, oasis},
    {'A', tundra, terrain_code::forest},
    {'T', grass, terrain_code::forest},
    {'Y', plains, terrain_code::forest},
    {'n', grass, terrain_code::hills, gems},
    {'h', plains, terrain_code::hills, gems},
    {'m', plains, terrain_code::mountains},
    {'M', grass, terrain_code::mountains, no_resource, snow_bonus},
    {'W', tundra, terrain_code::mountains, no_resource, snow_bonus},
});
constexpr int tiles_per_resource = 9;

// Both axes wrap, so a neighbour beyond the edge is read from the opposite side: column -1 is the
// last one.
char sign_at(Point position) {
    return chart[floor_mod(position.y, map_size.h)][floor_mod(position.x, map_size.w)];
}

bool is_start(char sign) {
    return sign >= '1' && sign < '1' + Vor_Config::player_slots;
}

// A start digit reads as ',' and so stands on bare grass, which is why the legend holds no digits.
const Sign& meaning_at(Point position) {
    const char sign = sign_at(position);
    const Sign* meaning = find_by(legend, &Sign::sign, is_start(sign) ? ',' : sign);
    if (!meaning) fatal("the chart has an unknown sign at ({}, {})", position.x, position.y);
    return *meaning;
}

// Looks at the tiles exactly this many steps away, not at nearer ones, so ground_at has to ask for
// 0, 1 and 2 in that order.
bool land_within(int steps, Point position) {
    if (steps == 0) return sign_at(position) != '.';
    return std::ranges::any_of(direction_table, [&](const Direction& direction) {
        return land_within(steps - 1, position + direction.step);
    });
}

// The water deepens with the distance from land.
Ground ground_at(Point position) {
    if (land_within(0, position)) return meaning_at(position).ground;
    if (land_within(1, position)) return coast;
    return land_within(2, position) ? sea : ocean;
}

Tile tile_at(Point position, Dice& dice) {
    const Sign& meaning = meaning_at(position);
    const Ground ground = ground_at(position);
    const int base = ground_codes[static_cast<int>(ground)];
    // The cover goes into the high four bits of the terrain and the ground into the low four. A
    // bare tile of code 11 has 11 in both, which makes 187.
    const int real = meaning.cover == bare ? base : meaning.cover;
    const Resource resource = ground == coast ? fish : meaning.resource;
    // The roll stands before the test for a start, so that a start uses up its roll too and the
    // later tiles keep theirs.
    const bool has_resource = dice.below(tiles_per_resource) == 0 && !is_start(sign_at(position));

    // A tile carries the cell whose bottom corner it is.
    const GroundCell cell = choose_ground_cell({ground_at(position + step::n), ground_at(position + step::nw),
                                                ground_at(position + step::ne), ground},
                                               dice);
    return {
        .file = cell.sheet,
        .resource = has_resource ? resource : no_resource,
        .image = cell.number,
        .terrain = real << 4 | base,
        .bonuses = meaning.bonuses,
    };
}

// A step from corner to corner runs along the south edge of one tile, and the north edge of another.
void lay_river(Island& island, const River& river) {
    const auto mark = [&](Point position, int edge) {
        island.tiles[wrap_tile_index(map_size, position)].river |= mask_bit(edge);
    };
    Point from = river.spring;
    for (const Point way : river.course) {
        const Point to = from + way;
        // Both ends stay unwrapped here, so that a river across the map's edge still compares
        // correctly; mark does the wrapping. A step from (5, 2) to (6, 3) falls eastward: it marks
        // the south-west edge of (6, 2) and the north-east edge of (5, 3).
        const auto [high, low] = std::minmax(from, to, [](Point a, Point b) { return a.y < b.y; });
        const bool falls_eastward = high.x < low.x;
        mark({low.x, high.y}, falls_eastward ? river_edge::sw : river_edge::se);
        mark({high.x, low.y}, falls_eastward ? river_edge::ne : river_edge::nw);
        from = to;
    }
}

} // namespace

Island make_island() {
    // Entry 0 of the starts keeps its default, as the digits count from 1: the sign '3' fills
    // entry 3.
    Island island{.size = map_size, .starts = std::vector<Point>(1 + Vor_Config::player_slots)};
    Dice dice(1);
    for (int index = 0; index < map_size.w * map_size.h / 2; ++index) {
        const Point position = tile_position(map_size, index);
        island.tiles.push_back(tile_at(position, dice));
        if (const char sign = sign_at(position); is_start(sign)) island.starts[sign - '0'] = position;
    }
    for (const River& river : rivers()) lay_river(island, river);
    return island;
}

} // namespace Vor_Starter
