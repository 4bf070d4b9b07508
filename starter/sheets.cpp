#include "starter/sheets.h"

#include "data/art_layout.h"
#include "data/records.h"
#include "starter/ground.h"
#include "starter/scenery.h"
#include "starter/ways.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

// A cell is chosen by four bits, or by eight.
constexpr Size four_bits{4, 4};
constexpr Size eight_bits{16, 16};

// Sprites are drawn round the centre of their tile, and stay above its bottom corner: the next row of the
// map covers whatever lies below that.

// The bits of a cell's number that say where the high ground goes on. The gap to the north is left to the
// tiles there, which are drawn first.
constexpr int south_west = 2;
constexpr int south_east = 3;

struct Summit {
    Vec at;
    double size;
    int side = -1; // that it leads over to, if any

    bool stands_in(int sides) const { return side < 0 || has_bit(sides, side); }
};

Canvas mountain_cell(int sides, bool snowy) {
    constexpr auto summits = std::to_array<Summit>({
        {{27, 2}, 0.68},
        {{-3, 8}, 1.12},
        {{-36, 20}, 0.62, south_west},
        {{33, 22}, 0.7, south_east},
        {{-14, 22}, 0.4},
    });
    Canvas cell(sheet::mountains.cell, sheet::mountains.anchor);
    for (const Summit& summit : summits) {
        if (!summit.stands_in(sides)) continue;
        const Pose pose{.at = summit.at, .size = summit.size};
        cell.draw(scenery::peak, pose);
        if (snowy && summit.size > 0.65) cell.draw(scenery::snow_cap, pose);
    }
    return cell;
}

Canvas hill_cell(int sides) {
    constexpr auto summits = std::to_array<Summit>({
        {{13, 2}, 1.2},
        {{-17, 11}, 1},
        {{-39, 21}, 0.62, south_west},
        {{29, 21}, 0.75, south_east},
    });
    Canvas cell(sheet::hills.cell, sheet::hills.anchor);
    for (const Summit& summit : summits) {
        const Color slope = mix(color::leaf, color::plains, 0.12 + summit.at.y / 110);
        if (summit.stands_in(sides))
            cell.draw(scenery::hill, {.at = summit.at, .size = summit.size, .livery = slope});
    }
    return cell;
}

struct Tree {
    Figure figure;
    Color leaves;
};

// The client uses a single cell of each forest sheet.
Canvas forest_sheet(Tree common, Tree rare) {
    constexpr auto places = std::to_array<Vec>({
        {3, -13},
        {-17, -8},
        {22, -6},
        {-37, 2},
        {41, 4},
        {-3, 1},
        {-21, 10},
        {14, 9},
        {28, 16},
        {8, 24},
        {-9, 22},
    });
    Canvas sheet({256, 616}, Point{192, 572});
    Dice dice(7);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const Tree& tree = index % 3 == 1 ? rare : common;
        const Color leaves = mix(tree.leaves, color::plains, dice.between(0, 0.25));
        sheet.draw(tree.figure, {.at = places[index], .size = dice.between(0.85, 1.1), .livery = leaves});
    }
    return sheet;
}

Canvas meadow_sheet() {
    Canvas sheet({128, 256}, Point{64, 224});
    sheet.draw(scenery::flowers);
    return sheet;
}

Canvas resource_cell(int resource) {
    constexpr auto icons = std::to_array<Figure>(
        {scenery::fish, scenery::wheat, scenery::sheep, scenery::berries, scenery::gems, scenery::palm});
    Canvas cell(sheet::resources.cell, sheet::resources.anchor);
    cell.draw(icons[resource], {.size = 0.9, .outline = 1});
    return cell;
}

// The houses leave the middle to the unit that stands there, and the name lands on the ribbon.
Canvas city_sheet() {
    constexpr auto square = std::to_array<Shape>({
        {color::wood, "O0 5 65 27"},
        {color::sand, "O0 3 64 26"},
    });
    constexpr auto ribbon = std::to_array<Shape>({
        {color::desert, "M-55 26 L55 26 51 34 55 43 -55 43 -51 34"},
        {color::cream, "R-45 23 90 18"},
    });
    constexpr auto houses = std::to_array<Vec>({{-24, -9}, {31, -7}, {-47, 4}, {50, 7}, {-29, 20}, {28, 21}});

    Canvas sheet({168, 95}, Vor_Config::sheet::cities.anchor); // an even width, for PCX
    sheet.draw(square);
    sheet.draw(scenery::tower, {.at = {4, 7}, .size = 0.98, .livery = color::ocean, .outline = 1});
    for (std::size_t index = 0; index < houses.size(); ++index) {
        const Color roof = index % 3 == 1 ? color::autumn : color::brick;
        sheet.draw(scenery::house, {.at = houses[index], .size = 0.95, .livery = roof, .outline = 1});
    }
    sheet.draw(ribbon, {.outline = 1});
    return sheet;
}

Canvas button_cell(int hovered) {
    constexpr auto button = std::to_array<Shape>({
        {color::livery, "O10.5 10.5 9 9"},
        {color::cream, "M7.5 5.5 L16 10.5 7.5 15.5"},
    });
    Canvas cell(sheet::buttons.cell);
    cell.draw(button, {.livery = hovered ? color::autumn : color::ocean, .outline = 1.2});
    return cell;
}

} // namespace

Canvas art_sheet(int index) {
    using scenery::fir, scenery::leafy_tree;
    if (index < ground_sheet_count) return ground_sheet(index);

    switch (index) {
    case sheet::mountains.slot:
        return sheet_of(four_bits, [](int sides) { return mountain_cell(sides, false); });
    case sheet::hills.slot: return sheet_of(four_bits, hill_cell);
    case sheet::snowy_mountains.slot:
        return sheet_of(four_bits, [](int sides) { return mountain_cell(sides, true); });
    case sheet::bonuses.slot: return meadow_sheet();
    case sheet::plains_forests.slot:
        return forest_sheet({leafy_tree, color::autumn}, {leafy_tree, color::brick});
    case sheet::grassland_forests.slot: return forest_sheet({leafy_tree, color::leaf}, {fir, color::pine});
    case sheet::tundra_forests.slot:
        return forest_sheet({fir, color::pine}, {fir, mix(color::pine, color::shallows, 0.45)});
    case sheet::delta_rivers.slot:
        return sheet_of(four_bits, [](int sides) { return river_cell(sides, RiverEnd::mouth); });
    case sheet::mountain_rivers.slot:
        return sheet_of(four_bits, [](int sides) { return river_cell(sides, RiverEnd::spring); });
    case sheet::flood_plains.slot: return sheet_of(four_bits, flood_plain_cell);
    case sheet::resources.slot: return sheet_of({6, 1}, resource_cell);
    case sheet::cities.slot: return city_sheet();
    case sheet::buttons.slot: return sheet_of({2, 1}, button_cell);
    case sheet::roads.slot: return sheet_of(eight_bits, road_cell);
    default: return Canvas(sheet::diamond); // the client loads it, but never draws from it
    }
}

} // namespace Vor_Starter
