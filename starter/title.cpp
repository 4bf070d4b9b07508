/*
 * Paints the title picture from back to front on one canvas: sky, sea, island, ship with its wake,
 * and the name on top. Each layer hides part of the one before, so the order of the calls in title
 * matters; the sea, for one, cuts off the lower part of the sun. Sky and sea draw from the same
 * Dice with a fixed seed, so another roll in the sky also moves the waves. The island, the ship
 * and the name have fixed places.
 */
#include "starter/title.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "data/config.h"
#include "starter/dice.h"
#include "starter/scenery.h"
#include "starter/units.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Config;

namespace {

// The console writes on the dark sky at the top left and the boxes cover the middle, so the name goes low.
constexpr int horizon = 490;
// The centre lies 22 above the horizon and the bright disc has a radius of 62, so the sea later
// hides its lowest 40.
constexpr Vec sun{135, horizon - 22};
// The upper left corner of the first letter. Letters 40 high at size 1.8 take 72, so they end at
// 704.
constexpr Vec name_corner{131, 632};

constexpr Color glow = rgb(0xffdf9e);
constexpr std::array sky_colors = {rgb(0x111a38), rgb(0x1b2f57), rgb(0x2f5a80),
                                   rgb(0x7f8fa3), rgb(0xeba583), rgb(0xffd48f)};
constexpr std::array sea_colors = {color::coast, color::ocean, rgb(0x1f5079), rgb(0x172f55)};

// Level stripes that pass through the colours.
void draw_gradient(Canvas& canvas, std::span<const Color> colors, int top, int bottom) {
    constexpr int stripe = 4;
    for (int y = top; y < bottom; y += stripe) {
        // The place among the colours, counted from 0. In the sky, y = 244 of 490 with six colours
        // gives 2.49, about halfway from the third to the fourth. As y stays below the bottom, the
        // colour after it exists too, given at least two colours.
        const double place = double(y - top) / (bottom - top) * double(colors.size() - 1);
        const auto before = static_cast<std::size_t>(place);
        const Color color = mix(colors[before], colors[before + 1], place - double(before));
        // The last stripe may pass the bottom: the sky's runs from 488 to 492, and the sea then
        // covers the excess.
        canvas.draw({color, fmt::format("R0 {} {} {}", y, screen_width, stripe)});
    }
}

void draw_sky(Canvas& canvas, Dice& dice) {
    constexpr auto sun_disc = std::to_array<Shape>({
        {rgb(0xffe7b0, 0.16), "O0 0 135 135"},
        {rgb(0xffe7b0, 0.25), "O0 0 96 96"},
        {color::cream, "O0 0 62 62"},
    });
    constexpr Shape cloud{rgb(0xffd9bd, 0.4), "M-80 0 L60 0 M-35 -13 L15 -13 M10 13 L105 13", 14};
    constexpr Shape gull{color::cream, "M-11 -2 Q-5 -7 0 0 5 -7 11 -2", 2};

    draw_gradient(canvas, sky_colors, 0, horizon);
    for (int star = 0; star < 90; ++star) {
        const Vec at{dice.between(0, screen_width), dice.between(0, 230)};
        // A star here is dropped after its place was rolled, but without a roll for its size, so
        // changing this area shifts the stars that follow. The others fade downwards, to half
        // their strength at y = 130.
        const bool behind_console = at.x < 330 && at.y < 115;
        if (!behind_console)
            canvas.draw({rgb(0xfff6e0, 1 - at.y / 260), "O0 0 1 1"},
                        {.at = at, .size = dice.between(0.7, 1.7)});
    }
    canvas.draw(sun_disc, {.at = sun});
    for (const Vec at : {Vec{70, 372}, {380, 350}, {640, 385}}) canvas.draw(cloud, {.at = at});
    for (const Vec at : {Vec{560, 236}, {598, 214}, {622, 248}}) canvas.draw(gull, {.at = at});
}

void draw_sea(Canvas& canvas, Dice& dice) {
    draw_gradient(canvas, sea_colors, horizon, screen_height);
    for (int wave = 0; wave < 70; ++wave) {
        const Vec at{dice.between(0, screen_width), dice.between(horizon + 8, screen_height)};
        // Waves grow towards the viewer: size 1 at the horizon, 2 at 150 below it.
        canvas.draw({rgb(0x6fc6c8, 0.22), "M-9 0 L9 0", 1.2}, {.at = at, .size = 1 + (at.y - horizon) / 150});
    }
    for (int row = 0; row < 11; ++row) {
        const Vec at = {sun.x + dice.between(-14, 14), horizon + 3 + 9.0 * row};
        // Half the length of the glint, which shrinks with each row: from 72 in the first to 12 in
        // the last, before the roll. It has to stay positive, as a minus sign is written in front
        // of it.
        const std::string glint = fmt::format("M-{0} 0 L{0} 0", 72 - 6 * row + dice.below(14));
        canvas.draw({mix(glow, color::coast, row / 14.0), glint, 4}, {.at = at});
    }
}

// Peaks and snow caps leave out the livery, as none of their shapes uses it.
struct Prop {
    Figure figure;
    Vec at;
    double size;
    Color livery;
};

void draw_island(Canvas& canvas) {
    using namespace scenery;
    // Each shape lies inside the one before and leaves a rim of it showing, so the order runs from
    // the water inwards.
    static constexpr auto shore = std::to_array<Shape>({
        {shallows,
         "M380 522 C420 480 900 480 1030 490 L1030 590 C900 606 800 584 700 580 560 584 350 562 380 522"},
        {foam,
         "M414 522 C450 490 900 480 1030 490 L1030 574 C900 590 800 568 700 565 570 569 394 552 414 522"},
        {sand,
         "M422 521 C450 490 900 480 1030 490 L1030 569 C900 585 800 563 700 560 575 564 404 548 422 521"},
        {grass,
         "M452 516 C480 470 900 450 1030 470 L1030 554 C900 570 800 549 700 547 590 550 440 538 452 516"},
    });
    // Later props cover earlier ones, so the mountains come first. A snow cap has to repeat the
    // place and size of the peak before it.
    static constexpr auto props = std::to_array<Prop>({
        {peak, {975, 470}, 3.3},
        {snow_cap, {975, 470}, 3.3},
        {peak, {815, 462}, 4.5},
        {snow_cap, {815, 462}, 4.5},
        {peak, {678, 480}, 2.5},
        {hill, {580, 500}, 2.6, leaf},
        {hill, {960, 508}, 3.4, leaf},
        {hill, {760, 512}, 3.2, mix(leaf, grass, 0.5)},
        {fir, {640, 512}, 1.7, pine},
        {fir, {668, 520}, 2, pine},
        {fir, {985, 528}, 2.3, pine},
        {fir, {1015, 542}, 2, pine},
        {fir, {540, 520}, 1.5, pine},
        {tower, {490, 524}, 1.5, brick},
        {leafy_tree, {600, 536}, 1.5, brick},
        {house, {790, 520}, 1.6, autumn},
        {tower, {842, 528}, 2.2, ocean},
        {house, {893, 532}, 1.7, brick},
        {house, {738, 536}, 1.7, brick},
        {house, {806, 548}, 1.8, brick},
        {house, {872, 556}, 1.7, autumn},
        {leafy_tree, {944, 550}, 1.9, autumn},
        {leafy_tree, {695, 540}, 1.4, autumn},
    });
    canvas.draw(shore);
    for (const Prop& prop : props)
        canvas.draw(prop.figure, {.at = prop.at, .size = prop.size, .livery = prop.livery});
}

// Our own capitals, 40 high, so that no font of the system has a say in the picture.
void draw_name(Canvas& canvas) {
    struct Letter {
        std::string_view path;
        double width;
    };
    constexpr auto letters = std::to_array<Letter>({
        {"M22 4 C14 -4 1 0 1 10 1 22 24 17 24 30 24 41 7 43 0 35", 22},
        {"M0 0 L28 0 M14 0 L14 40", 27},
        {"M0 40 L0 0 11 0 C27 0 27 22 11 22 L0 22 M12 22 L24 40", 23},
        {"M0 40 L16 0 32 40 M6 28 L26 28", 32},
        {"M0 40 L0 0 27 40 27 0", 29},
        {"M0 0 L0 40 9 40 C36 40 36 0 9 0 L0 0", 30},
        {"M0 0 L0 40 M26 0 L26 40 M0 20 L26 20", 27},
        {"O18 20 18 20.5", 37},
        {"M0 0 L0 40 21 40", 20},
        {"M0 40 L2 0 18 30 34 0 36 40", 36},
    });
    // Widths and gap are in the units of the paths and grow with the size. The first letter, 22
    // wide, moves the next one on by (22 + 15.5) * 1.8 = 67.5.
    constexpr double size = 1.8;
    constexpr double gap = 15.5;
    constexpr double pen = 6.5;

    Vec at = name_corner;
    for (const auto& [path, width] : letters) {
        // The dark shadow, the coloured edge and the face are the same path three times, so the
        // face has to come last. The offsets are not scaled with the size.
        canvas.draw({sky_colors.front(), path, pen}, {.at = at + Vec{3, 6}, .size = size});
        canvas.draw({color::autumn, path, pen}, {.at = at + Vec{1, 3}, .size = size});
        canvas.draw({color::cream, path, pen}, {.at = at, .size = size});
        at.x += (width + gap) * size;
    }
}

} // namespace

Canvas title() {
    constexpr Vec ship{285, 578};
    constexpr Shape wake{color::foam, "M-66 5 L60 5 M-110 12 L-50 12 M-20 14 L30 14", 3.5};

    Canvas canvas({screen_width, screen_height});
    Dice dice(3);
    draw_sky(canvas, dice);
    draw_sea(canvas, dice);
    draw_island(canvas);
    draw_unit(canvas, look::skiff, {.at = ship, .size = 2.3, .livery = color::brick}, 0.25);
    // Drawn after the ship, so that the foam lies over its hull; it keeps size 1 while the ship
    // has 2.3.
    canvas.draw(wake, {.at = ship});
    draw_name(canvas);
    return canvas;
}

} // namespace Vor_Starter
