#include "starter/ways.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "data/art_layout.h"
#include "data/grid.h"
#include "data/records.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data::step;

namespace {

// Ways are laid out as seen from straight above, and then foreshortened like the tiles.
constexpr Pose on_the_ground{.stretch = double(tile_height) / tile_width};

constexpr std::array river_sides = {nw, ne, sw, se};
constexpr std::array road_sides = {ne, e, se, s, sw, w, nw, n};

// The angles at which they pass from cell to cell, which make them wind.
constexpr double river_slant = 0.7;
constexpr double road_slant = -0.3;

constexpr auto reeds = std::to_array<Shape>({
    {color::leaf, "O0 0 9 3.5"},
    {color::pine, "M-3 0 L-5 -7 M0 1 L0 -9 M3 0 L5 -6", 1.2},
    {color::leather, "M-5 -7 L-5.5 -9 M0 -9 L0 -11.5 M5 -6 L5.7 -8", 2},
});

Canvas empty_cell() {
    return Canvas(sheet::diamond, sheet::middle);
}

// Halfway to each neighbour whose bit is set.
std::vector<Vec> exits(std::span<const Point> sides, int bits) {
    std::vector<Vec> found;
    for (int bit = 0; bit < std::ssize(sides); ++bit)
        if (has_bit(bits, bit))
            found.push_back(Vec{double(sides[bit].x), double(sides[bit].y)} * (tile_width / 4.0));
    return found;
}

Vec turned(Vec vec, double angle) {
    return vec * std::cos(angle) + Vec{-vec.y, vec.x} * std::sin(angle);
}

std::string text(Vec point) {
    return fmt::format("{:.2f} {:.2f}", point.x, point.y);
}

// Two exits are joined by one curve; any other number meet in the middle. The upper stroke of a way
// overshoots the cell, or the round end of the lower one would show on the neighbour's.
std::string course(const std::vector<Vec>& exits, double slant, double overshoot) {
    const auto along = [slant](Vec exit, double share) { return text(exit + turned(exit, slant) * share); };

    std::string path;
    for (std::size_t index = 0; index < exits.size(); ++index) {
        const Vec from = exits[index];
        const Vec to = exits.size() == 2 ? exits[1 - index] : Vec{};
        path += fmt::format("M{} L{} C{} {} {}", along(from, overshoot), text(from), along(from, -0.7),
                            along(to, -0.7), text(to));
    }
    return path;
}

// It runs on through the beach and widens into the shallows.
void draw_mouth(Canvas& cell, Vec exit) {
    const auto at = [exit](double onward, double aside) {
        return text(exit * -onward + Vec{-exit.y, exit.x} * aside);
    };
    const std::string funnel =
        fmt::format("M{} Q{} {} L{} {} Q{} {}", at(0, 0.15), at(0.28, 0.15), at(0.42, 0.55), at(0.55, 0),
                    at(0.42, -0.55), at(0.28, -0.15), at(0, -0.15));
    cell.draw({color::shallows, funnel}, on_the_ground);
}

} // namespace

Canvas river_cell(int sides, RiverEnd end) {
    const std::vector<Vec> ends = exits(river_sides, sides);
    const bool rises = ends.size() == 1 && end == RiverEnd::spring;

    Canvas cell = empty_cell();
    const std::string pond = rises ? "O0 0 9 9 O0 0 3 3" : "";
    cell.draw({color::sand, course(ends, river_slant, 0) + pond, 22}, on_the_ground);
    cell.draw({color::shallows, course(ends, river_slant, 0.1) + pond, 14}, on_the_ground);
    if (ends.size() == 1 && end == RiverEnd::mouth) draw_mouth(cell, ends.front());
    return cell;
}

Canvas flood_plain_cell(int sides) {
    Canvas cell = empty_cell();
    for (const Vec exit : exits(river_sides, sides)) {
        for (const double angle : {-0.7, 0.55}) {
            const Vec bank = turned(exit, angle) * 0.75;
            cell.draw(reeds, {.at = {bank.x, bank.y * on_the_ground.stretch}});
        }
    }
    return cell;
}

Canvas road_cell(int neighbours) {
    const std::vector<Vec> ends = exits(road_sides, neighbours);
    const std::string yard = ends.size() < 2 ? "O0 0 7 7 O0 0 2 2" : "";

    Canvas cell = empty_cell();
    cell.draw({mix(color::wood, color::desert, 0.3), course(ends, road_slant, 0) + yard, 12}, on_the_ground);
    cell.draw({mix(color::wood, color::desert, 0.7), course(ends, road_slant, 0.1) + yard, 8}, on_the_ground);
    return cell;
}

} // namespace Vor_Starter
