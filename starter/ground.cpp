#include "starter/ground.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"
#include "data/config.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Config;
using enum Ground;

namespace {

constexpr Size sheet_cells{9, 9};
constexpr int cell_count = sheet_cells.w * sheet_cells.h;

// A sheet holds every way to put its three grounds on four corners. A ground that it names twice gets
// several cells for the same corners, so that wide lands and long shores do not repeat themselves.
constexpr std::array<std::array<Ground, 3>, ground_sheet_count> sheet_grounds = {{
    {tundra, grass, coast},
    {plains, grass, coast},
    {desert, plains, coast},
    {desert, desert, plains},
    {tundra, tundra, coast},
    {grass, grass, coast},
    {coast, sea, ocean},
    {plains, plains, grass},
    {ocean, ocean, sea},
}};

// A cell's number has one digit in base 3 for each corner.
Corners<int> digits_of(int number) {
    return {number % 3, number / 3 % 3, number / 9 % 3, number / 27};
}

Corners<Ground> corners_of(GroundCell cell) {
    const auto [top, left, right, bottom] = digits_of(cell.number);
    const auto& grounds = sheet_grounds[cell.sheet];
    return {grounds[top], grounds[left], grounds[right], grounds[bottom]};
}

// A pixel of a cell. On the cell's edge nothing but that edge's two corners counts, so cells meet without
// a seam.
struct Spot {
    Point pixel;
    Corners<double> nearness; // 1 in all
    double ripple;            // the same in every cell, and on opposite edges
    Vec inwardness;           // two swells that die away toward the edges
};

double ease(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// From the top corner, u runs to the right one and v to the left one.
Spot spot_at(Point pixel, double u, double v) {
    const auto wave = [](double turns) { return std::sin(full_turn * turns); };
    const double right = ease(u);
    const double left = ease(v);
    const double swell = wave(u / 2) * wave(v / 2);
    return {
        .pixel = pixel,
        .nearness = {(1 - right) * (1 - left), (1 - right) * left, right * (1 - left), right * left},
        .ripple = 0.035 * wave(2 * u + v + 0.1) + 0.035 * wave(u - 2 * v + 0.4) + 0.012 * wave(3 * u + 4 * v),
        .inwardness = {swell * swell, swell * wave(u + v)},
    };
}

// The diamond, which tiles the map with no pixel left out and none covered twice.
std::vector<Spot> make_spots() {
    std::vector<Spot> spots;
    for (int y = 0; y < tile_height; ++y) {
        for (int x = 0; x < tile_width; ++x) {
            const double across = (x + 0.5) / tile_width - 0.5;
            const double down = (y + 0.5) / tile_height;
            if (std::abs(across) + std::abs(down - 0.5) < 0.5)
                spots.push_back(spot_at({x, y}, down + across, down - across));
        }
    }
    return spots;
}

// How much of a spot belongs to that ground and to those after it.
double share_from(Ground first, const Corners<Ground>& corners, const Spot& spot) {
    double share = 0;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        if (corners[corner] >= first) share += spot.nearness[corner];
    return share;
}

Color ground_color(const Corners<Ground>& corners, const Spot& spot, Vec whim) {
    const double bulge = spot.ripple + whim.x * spot.inwardness.x + whim.y * spot.inwardness.y;

    // How far a share lies beyond a contour line: 0 or 1, but for one pixel of smoothing.
    const auto beyond = [bulge](double share, double contour) {
        constexpr double smoothing = 0.03;
        return std::clamp(0.5 + (share + 4 * share * (1 - share) * bulge - contour) / smoothing, 0.0, 1.0);
    };
    const auto share = [&](Ground first) { return share_from(first, corners, spot); };

    const double land = share(tundra);
    Color water = mix(color::ocean, color::sea, beyond(share(sea), 0.5));
    water = mix(water, color::coast, beyond(share(coast), 0.5));
    if (land == 0) return water;

    Color soil = mix(color::tundra, color::grass, beyond(share(grass) / land, 0.5));
    soil = mix(soil, color::plains, beyond(share(plains) / land, 0.5));
    soil = mix(soil, color::desert, beyond(share(desert) / land, 0.5));

    Color shore = mix(water, color::shallows, beyond(land, 0.06));
    shore = mix(shore, color::foam, beyond(land, 0.25));
    shore = mix(shore, color::sand, beyond(land, 0.31));
    shore = mix(shore, mix(soil, color::pine, 0.3), beyond(land, 0.53));
    return mix(shore, soil, beyond(land, 0.58));
}

constexpr std::string_view wavelet = "M-7 0 Q-3.5 2.5 0 0 3.5 2.5 7 0";
constexpr std::string_view tuft = "M-2 0 L-3.5 -3 M0 0 L0 -4.5 M2 0 L3.5 -3";

// What is strewn over each ground.
constexpr auto marks = std::to_array<Shape>({
    {mix(color::ocean, color::coast, 0.5), wavelet, 1.4},
    {mix(color::sea, color::shallows, 0.4), wavelet, 1.4},
    {mix(color::coast, color::foam, 0.3), wavelet, 1.4},
    {color::snow, "O0 0 7 2 O5 2 5 1.6"},
    {mix(color::grass, color::leaf, 0.65), tuft, 1.2},
    {mix(color::plains, color::wood, 0.35), tuft, 1.2},
    {mix(color::desert, color::wood, 0.3), "M-9 1 Q-2 -4 3 -1 6 1 9 0", 1.3},
});

// At most one for each corner, well inside the diamond and off the shore.
void strew_marks(Canvas& cell, const Corners<Ground>& corners, Dice& dice) {
    constexpr Corners<Vec> places = {{{64, 17}, {32, 33}, {96, 33}, {64, 49}}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Ground ground = corners[corner];
        const Vec at = places[corner] + Vec{dice.between(-9, 9), dice.between(-4, 4)};
        if (std::ranges::count(corners, ground) == 4 && dice.below(ground <= coast ? 7 : 3) == 0)
            cell.draw(marks[static_cast<int>(ground)], {.at = at});
    }
}

} // namespace

GroundCell choose_ground_cell(const Corners<Ground>& corners, Dice& dice) {
    std::vector<GroundCell> fitting;
    for (int sheet = 0; sheet < ground_sheet_count; ++sheet)
        for (int number = 0; number < cell_count; ++number)
            if (corners_of({sheet, number}) == corners) fitting.push_back({sheet, number});
    if (fitting.empty()) fatal("the map puts grounds side by side that share no sheet");
    return fitting[dice.below(static_cast<int>(fitting.size()))];
}

Canvas ground_sheet(int sheet) {
    const std::vector<Spot> spots = make_spots();
    return sheet_of(sheet_cells, [&](int number) {
        const Corners<Ground> corners = corners_of({sheet, number});
        Dice dice(sheet * cell_count + number);
        const Vec whim{dice.between(-0.13, 0.13), dice.between(-0.1, 0.1)};

        std::vector<std::uint32_t> pixels(tile_width * tile_height);
        for (const Spot& spot : spots)
            pixels[spot.pixel.y * tile_width + spot.pixel.x] = to_pixel(ground_color(corners, spot, whim));

        Canvas cell({tile_width, tile_height}, std::move(pixels));
        strew_marks(cell, corners, dice);
        return cell;
    });
}

// The digits of a cell are what the player knows of its corners. The first 16 colours run from black, which
// hides everything, to white, which hides nothing.
Picture fog_sheet() {
    constexpr std::array<double, 3> clarity_of_digit = {0, 0.4, 1};
    constexpr int clearest = 15;

    Picture sheet{.size = {sheet_cells.w * tile_width, sheet_cells.h * tile_height}};
    for (int index = 0; index <= clearest; ++index)
        sheet.palette[index] = to_rgb(mix(rgb(0x000000), rgb(0xffffff), double(index) / clearest));

    const std::vector<Spot> spots = make_spots();
    for (int number = 0; number < cell_count; ++number) {
        const Point corner{number % sheet_cells.w * tile_width, number / sheet_cells.w * tile_height};
        const Corners<int> digits = digits_of(number);
        for (const Spot& spot : spots) {
            double clarity = 0;
            for (std::size_t at = 0; at < digits.size(); ++at)
                clarity += spot.nearness[at] * clarity_of_digit[digits[at]];
            // A tile in view is clear nearly to its edge.
            sheet.at(corner + spot.pixel) = std::uint8_t(std::lround(clearest * ease(clarity / 0.65)));
        }
    }
    return sheet;
}

} // namespace Vor_Starter
