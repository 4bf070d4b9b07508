// What stands on the land, on the map and in the title picture alike.
#pragma once

#include <array>

#include "starter/canvas.h"

namespace Vor_Starter::scenery {

using namespace color;

// In these five, the livery is the colour of the leaves, the slopes or the roof.
constexpr auto leafy_tree = std::to_array<Shape>({
    {leather, "M0 0 L0 -9", 2.6},
    {livery, "O0 -19 8 8 O-5 -13 6.5 6.5 O5 -13 6.5 6.5"},
    {shade, "M5 -25.2 Q8.5 -22 8 -18.8 C14 -15 12 -6 4.5 -6.5 Q1.5 -6.7 0 -8.6 C6 -11 7 -18 5 -25.2"},
    {light, "O-3 -21 3 2.6 O-7 -14.5 2 1.7"},
});

// The shade repeats the right-hand outline point for point and closes at x = 1, so a change to
// that side belongs in both.
constexpr auto fir = std::to_array<Shape>({
    {leather, "M0 0 L0 -6", 2.4},
    {livery, "M0 -31 L6 -20 3.5 -20 8.5 -12 5.5 -12 10.5 -4 -10.5 -4 -5.5 -12 -8.5 -12 -3.5 -20 -6 -20"},
    {shade, "M0 -31 L6 -20 3.5 -20 8.5 -12 5.5 -12 10.5 -4 1 -4"},
});

// The foot bulges below the origin: its curve has a control point at y = 11 and so passes through
// 5.5. Shade and light each follow one flank of the same outline.
constexpr auto hill = std::to_array<Shape>({
    {livery, "M-32 0 C-20 -8 -15 -24 -1 -24 C14 -24 20 -8 32 0 Q0 11 -32 0"},
    {rgb(0x14594f, 0.4), "M-1 -24 C14 -24 20 -8 32 0 Q18 5 3 5.5 C13 -3 10 -18 -1 -24"},
    {light, "M-32 0 C-20 -8 -15 -24 -1 -24 C-12 -19 -14 -6 -22 3"},
});

// The near corner of the walls stands on the origin. The roof comes after the walls and hangs over
// them, with its eave at -8.5 where the wall ends at -10.
constexpr auto house = std::to_array<Shape>({
    {cream, "M-14 -6 L0 0 13 -6 13 -16 6.5 -22 0 -10 -14 -16"},
    {shade, "M0 0 L13 -6 13 -16 6.5 -22 0 -10"},
    {livery, "M-16 -15.5 L0 -8.5 7 -22.5 -8.5 -29"},
    {leather, "M7 -22 L14.5 -15", 1.6},
    {leather, "M4.5 -2 L8.5 -4 8.5 -11 4.5 -9"},
    {ocean, "M-11.5 -8 L-8.5 -6.7 -8.5 -10 -11.5 -11.3 M-5.5 -5.4 L-2.5 -4.1 -2.5 -7.4 -5.5 -8.7"},
});

// One shade covers wall and roof together, so it has to come after both.
constexpr auto tower = std::to_array<Shape>({
    {cream, "M-8 -2 Q0 3 8 -2 L7 -30 -7 -30"},
    {livery, "M-10 -29 Q0 -24 10 -29 L0 -46"},
    {shade, "M2 0.3 Q5 0 8 -2 L7 -27.7 10 -29 0 -46 2 -27"},
    {ocean, "M-2.5 -21 L-2.5 -18 M-2.5 -11 L-2.5 -8", 2.6},
    {leather, "M0 -45 L0 -53", 1.2},
    {gold, "M0 -54 L9 -51 0 -48"},
});

// No part takes the livery, so a caller need not give one. The second shade lies within the first,
// on the outer right flank.
constexpr auto peak = std::to_array<Shape>({
    {rock, "M-40 0 L-26 -21 -21 -23 -11 -41 0 -56 10 -42 15 -39 27 -18 40 0 22 7 4 10 -20 7"},
    {light, "M-11 -41 L-14 -22 -24 -8 -20 7 -40 0 -26 -21 -21 -23"},
    {shade, "M0 -56 L10 -42 15 -39 27 -18 40 0 22 7 4 10 10 -8 1 -22 4 -36"},
    {shade, "M15 -39 L27 -18 40 0 22 7 24 -7 16 -20"},
});

// Shares the coordinates of the peak and has to be drawn after it, with the same place and size.
// It reaches slightly past the rock, 10.3 against 10, so that no rim shows.
constexpr auto snow_cap = std::to_array<Shape>({
    {snow, "M0 -56.5 L10.3 -42 15.3 -39 19 -32 12 -34 8 -27 3 -32 -4 -26 -8 -34 -17 -31 -11.3 -41"},
    {shade, "M0 -56.5 L10.3 -42 15.3 -39 19 -32 12 -34 8 -27 3 -32 4 -36"},
});

// Each blossom is centred 1 above the top of its stalk, so the two move together: the stalk that
// ends at (4, 8) carries the one at (4, 7).
constexpr auto flowers = std::to_array<Shape>({
    {leaf, "M-24 4 L-24 0 M-16 9 L-16 5 M-9 -4 L-9 -8 M4 12 L4 8 M14 -2 L14 -6 M24 5 L24 1", 1.3},
    {cream, "O-24 -1 3 2.3 O-9 -9 3 2.3 O4 7 3 2.3 O24 0 3 2.3"},
    {gold, "O-24 -1 1 1 O-9 -9 1 1 O4 7 1 1 O24 0 1 1"},
    {brick, "O-16 4 3 2.3 O14 -7 3 2.3"},
});

// The icons of the resources, which are centred instead of standing on their foot.
constexpr auto fish = std::to_array<Shape>({
    {foam, "M-17 7 Q-12 11 -6 8 M3 10 Q9 13 15 9", 1.6},
    {autumn, "M6 -1 L16 -8 14 -1 16 5 M-5 -7 L2 -12 3 -5"},
    {gold, "M-14 -1 Q-4 -14 9 -1 Q-4 10 -14 -1"},
    {ink, "O-8 -2 1.1 1.1"},
});

// The band crosses the sheaf at its waist: both sides curve in to 3.75 from the middle at y = 3.
constexpr auto wheat = std::to_array<Shape>({
    {autumn, "M-7 11 Q0 3 -8 -5 L0 -9 8 -5 Q0 3 7 11"},
    {gold, "M-7 -4 L-11 -8 M-4 -7 L-6 -13 M0 -7 L0 -15 M4 -7 L6 -13 M7 -4 L11 -8", 4.5},
    {brick, "M-3.5 3 L3.5 3", 2.4},
});

// The legs come first, so that the fleece hides their upper ends.
constexpr auto sheep = std::to_array<Shape>({
    {leather, "M-6 3 L-6 9 M4 3 L4 9", 2.4},
    {snow, "O-7 -2 5.5 5.5 O-1 -5 6 5 O4 -2 5.5 5.5 O-1 1 7 5"},
    {leather, "O10 -5 4.4 3.6 O6 -7 2.6 1.4"},
    {snow, "O11 -6 0.9 0.9 O8.5 -9 2.6 1.8"},
});

// The three ovals overlap into one bush, which has to come before the fruit.
constexpr auto berries = std::to_array<Shape>({
    {pine, "O-7 3 7 6 O7 3 7 6 O0 -3 8 8"},
    {rgb(0xf2737f), "O-8 2 2.2 2.2 O-2 -6 2.2 2.2 O4 -2 2.2 2.2 O-1 4 2.2 2.2 O9 4 2.2 2.2"},
});

// The first part of the shade darkens the right half of the middle crystal, from its tip at x = 0
// to its edge at x = 4.
constexpr auto gems = std::to_array<Shape>({
    {rgb(0xb48ae0), "M-6 13 L-12 4 -11 -1 -6 1 -4 4 -4 -5 0 -10 4 -5 4 5 7 2 12 1 12 6 6 13"},
    {shade, "M0 13 L0 -10 4 -5 4 13 M4 13 L12 1 12 6 6 13"},
});

// The pool comes first, as the trunk's foot at y = 6 stands inside it; the leaves then cover the
// trunk's top.
constexpr auto palm = std::to_array<Shape>({
    {shallows, "O0 9 16 6"},
    {wood, "M-5 6 Q-6 -4 -1 -12", 3},
    {leaf, "M-1 -12 Q-10 -19 -15 -7 M-1 -12 Q9 -19 13 -6 M-1 -11 Q0 -22 10 -20 M-1 -11 Q-2 -22 -11 -20"},
});

} // namespace Vor_Starter::scenery
