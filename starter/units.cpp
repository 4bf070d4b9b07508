/*
 * Draws a unit as layers of vector shapes and gives it an idle motion. Each table lists coloured
 * paths in painting order, so a later shape covers an earlier one, and a look joins a body, a
 * dress and a piece of gear from these tables. draw_unit paints the three in that order, moving
 * its pose to the grip before the gear. Body and dress therefore share one origin, with y growing
 * downward, while gear is drawn about the grip.
 */
#include "starter/units.h"

#include <array>
#include <cmath>

namespace Vor_Starter {

using namespace color;

namespace {

// A number after the path makes it a line of that width; without one the outline is filled. O
// takes a centre and two radii: the head is 9.5 by 9 about (0.5, -41). Only one hand is drawn
// here, at (-12.5, -19.5); the other sleeve ends bare at (13, -24), and the gear brings its hand.
constexpr auto person = std::to_array<Shape>({
    {leather, "M-4 -12 L-4 -2 -3 -2 M4 -12 L4 -2 6 -2", 5},
    {livery, "M-8 -32 Q0 -36 8 -32 L11 -11 Q0 -7 -11 -11"},
    {shade, "M4 -33 L8 -32 11 -11 Q8 -9.5 4 -9.2"},
    {leather, "M-9 -18 Q0 -16 9 -18", 2.4},
    {livery, "M-8 -30 L-12 -22 M7 -30 L13 -24", 5},
    {skin, "O-12.5 -19.5 2.7 2.7 O0.5 -41 9.5 9"},
    {ink, "O1.5 -40 1.1 1.6 O6.8 -40 1.1 1.6"},
    {rgb(0xf09a80), "O-2 -36.5 2 1.3"},
});
// Close enough to the sleeve's end at (13, -24) that the disc of radius 3 at the origin of
// pickaxe, spear and sword laps over it. Four looks share this point, so moving it moves the gear
// of them all.
constexpr Vec hand{15, -23};

constexpr auto straw_hat = std::to_array<Shape>({
    {gold, "O0.5 -46.5 15 3.2 M-7 -47 C-7 -58 8 -58 8 -47"},
    {livery, "M-6 -49 L7 -49", 2},
});
constexpr auto pickaxe = std::to_array<Shape>({
    {wood, "M-4 9 L9 -19", 2.8},
    {steel, "M-2 -21 Q14 -28 21 -9 Q11 -19 -2 -21"},
    {skin, "O0 0 3 3"},
});

constexpr auto hood = std::to_array<Shape>({
    {livery, "M10 -45 Q6 -54 -4 -52 L-16 -53 -11 -44 Q-12 -36 -9 -33 L-19 -11 -11 -13 -4 -33 Q-7 -46 10 -45"},
    {shade, "M-9 -33 L-19 -11 -11 -13 -4 -33"},
});
// It brings a forearm of its own, because the glass is held at the eye: with the lookout's grip at
// (10, -40) the first line runs from (13, -24), where the person's sleeve ends, up to (16, -36).
constexpr auto spyglass = std::to_array<Shape>({
    {livery, "M3 16 L6 4", 4.5},
    {gold, "M0 -1.7 L9 -3.2 9 -4 19 -6 20 1 9 1.6 0 1.7"},
    {leather, "M9 -3 L9.5 1", 2},
    {skin, "O6 2.5 3 3"},
});

constexpr auto feathered_cap = std::to_array<Shape>({
    {cream, "M-4 -49 Q-7 -60 -16 -60 Q-14 -51 -4 -49"},
    {livery, "M-11 -42 Q-8 -55 0 -54 L14 -45"},
});
constexpr auto bow = std::to_array<Shape>({
    {cream, "M-3 -22 L-3 20", 0.8},
    {wood, "M-3 -22 C10 -14 10 12 -3 20", 3},
    {cream, "M-9 -1 L13 -1", 1.4},
    {steel, "M12 -4 L19 -1 12 2"},
    {skin, "O5 1 3 3"},
});

constexpr auto cap_and_buckler = std::to_array<Shape>({
    {steel, "M-9.5 -43 Q-9 -52 0.5 -57 Q10 -52 10.5 -44"},
    {shade, "M0.5 -57 Q10 -52 10.5 -44 L3 -43.6"},
    {cream, "O-9 -21 10 10.5"},
    {livery, "O-9 -21 7.8 8.3"},
    {gold, "O-9 -21 2.8 2.8"},
});
constexpr auto spear = std::to_array<Shape>({
    {wood, "M-1 22 L1.5 -29", 2.4},
    {steel, "M2 -42 L5.5 -31 1.5 -26 -2.3 -31.5"},
    {skin, "O0 0 3 3"},
});

constexpr auto helm_and_shield = std::to_array<Shape>({
    {livery, "M0 -51 C4 -66 -16 -64 -16 -46 Q-10 -54 0 -51"},
    {steel, "M-9.5 -34 C-14 -57 15 -57 10.5 -34 Q0 -30 -9.5 -34"},
    {ink, "M-1 -42 L9 -42 M5 -42 L5 -37", 2},
    {steel, "M-18 -31 Q-6 -35 6 -31 Q7 -9 -6 -1 Q-19 -9 -18 -31"},
    {livery, "M-15.5 -29 Q-6 -32 3.5 -29 Q4 -11 -6 -4.2 Q-16 -11 -15.5 -29"},
    {cream, "M-6 -26 L-1.5 -19 -6 -12 -10.5 -19"},
});
constexpr auto sword = std::to_array<Shape>({
    {steel, "M-2 -4 L0 -26 3 -31 5 -25.5 2.6 -4"},
    {gold, "M-5 -4.5 L6 -3.5 M0 -3 L-0.5 5", 2.4},
    {skin, "O0 0 3 3"},
});

constexpr auto horse = std::to_array<Shape>({
    {leather, "M-17 -25 Q-26 -24 -24 -11", 4.5},
    {leather, "M-9 -16 L-8 -3 M12 -16 L17 -10 15 -5", 3.8},
    {wood, "M-14 -18 L-16 -9 -15 -1 M8 -16 L8 -1", 4.2},
    {wood, "O-2 -21 17 8.5 M5 -26 Q10 -40 17 -41 L19 -46 21 -40 29 -30 Q28 -25 23 -27 L18 -30 14 -18"},
    {leather, "M6 -28 Q9 -39 16 -41", 3.2},
    {ink, "O21 -35.5 1.1 1.3"},
    {livery, "M-12 -29 L6 -29 6 -14 -12 -14"},
    {gold, "M-11.5 -14 L5.5 -14", 1.6},
});
constexpr auto horseman = std::to_array<Shape>({
    {leather, "M-3 -28 L0 -22 -1 -17", 4.5},
    {livery, "M-9 -42 Q-3 -45 2 -42 L3 -28 -10 -28"},
    {skin, "O-3 -49 7.5 7"},
    {ink, "O-2 -48 1 1.4 O2 -48 1 1.4"},
    {steel, "M-11 -50 Q-10 -58 -3 -61 Q4 -58 5 -51"},
});
constexpr auto lance = std::to_array<Shape>({
    {livery, "M6 -28 L21 -25 14 -22 19 -17 4.5 -19"},
    {cream, "M-2 10 L6 -29", 1.8},
    {skin, "O0 0 2.6 2.6"},
});

constexpr auto wagon = std::to_array<Shape>({
    {cream, "M-21 -20 C-28 -38 -22 -45 -15 -44 Q0 -41 13 -44 C24 -45 26 -34 20 -20"},
    {livery,
     "M-15 -20 Q-20 -36 -14 -43.8 L-7 -42.8 Q-12 -34 -8 -20 M-1 -20 Q-4 -34 0 -42.5 L7 -43 Q3 -34 6 -20"},
    {leather, "O17 -31 4.5 10"},
    {wood, "M-23 -22 L23 -22 20 -9 -20 -9"},
    {livery, "M-20 -19.5 L20 -19.5", 3},
    {wood, "M20 -12 L30 -7", 2.2},
});
// The wagoner and the hurler both use these, so their bodies must fit hubs at (-12, -6) and (12,
// -6). The sand disc leaves a rim 2.5 wide.
constexpr auto wheels = std::to_array<Shape>({
    {leather, "O-12 -6 7.5 7.5 O12 -6 7.5 7.5"},
    {sand, "O-12 -6 5 5 O12 -6 5 5"},
    {leather, "M-17 -6 L-7 -6 M-12 -11 L-12 -1 M7 -6 L17 -6 M12 -11 L12 -1", 1.5},
});
constexpr auto pennant = std::to_array<Shape>({
    {livery, "M0 -16 Q8 -17 17 -11 Q8 -10 0 -7"},
    {wood, "M0 0 L0 -16", 1.8},
});

constexpr auto carriage = std::to_array<Shape>({
    {wood, "M-23 -11 L23 -11 M-2 -12 L9 -35 20 -12", 5},
    {livery, "M9 -36 L20 -13 -2 -13"},
    {wood, "M9 -36 L9 -53", 1.8},
    {livery, "M10 -53 L25 -48 10 -43"},
});
constexpr auto throwing_arm = std::to_array<Shape>({
    {rock, "O-21 -29 5.5 5.5"},
    {wood, "M0 0 L-18 -21", 4},
    {leather, "M-30 -25 L-14 -27 Q-19 -14 -30 -25"},
});

constexpr auto sail = std::to_array<Shape>({
    {wood, "M0 -6 L0 -57", 2.4},
    {cream, "M-17 -51 L17 -51 Q25 -34 19 -18 Q2 -22 -15 -18 Q-11 -34 -17 -51"},
    {livery, "M-17 -51 L-10 -51 Q-4 -34 -8 -19.3 L-15 -18 Q-11 -34 -17 -51 M10 -51 L17 -51 Q25 -34 19 -18 "
             "L12 -19.3 Q17 -34 10 -51 M-3.5 -51 L3.5 -51 Q10 -34 5.5 -20 L-1.5 -20 Q3 -34 -3.5 -51"},
    {leather, "M-19 -51 L19 -51", 2.2},
});
constexpr auto hull = std::to_array<Shape>({
    {wood, "M-27 -7 Q-35 -15 -31 -23 M27 -7 Q35 -15 31 -26 L37 -25", 4.2},
    {wood, "M-32 -14 Q0 -6 32 -14 Q29 3 16 3 L-16 3 Q-29 3 -32 -14"},
    {shade, "M-28.5 -4 Q0 1 28.5 -4 Q24 3 16 3 L-16 3 Q-24 3 -28.5 -4"},
    {livery, "O-18 -9 3.8 3.8 O0 -8 3.8 3.8 O18 -9 3.8 3.8"},
    {gold, "O-9 -8.3 3.8 3.8 O9 -8.3 3.8 3.8"},
});

} // namespace

namespace look {
// The extern declarations in units.h give these constants external linkage; without that include a
// constexpr at namespace scope would be private to this file.
constexpr Look wagoner{wagon, wheels, pennant, {-2, -43}, 0.12};
constexpr Look paver{person, straw_hat, pickaxe, hand, 0.18};
constexpr Look lookout{person, hood, spyglass, {10, -40}, 0.1};
constexpr Look fletcher{person, feathered_cap, bow, hand};
constexpr Look outrider{horse, horseman, lance, {4, -35}};
// The hull is the gear, so it is painted over the foot of the mast and rocks about the origin,
// while the sail only stretches.
constexpr Look skiff{sail, {}, hull, {}, 0.04, true};
constexpr Look watchman{person, cap_and_buckler, spear, hand};
constexpr Look bulwark{person, helm_and_shield, sword, hand, 0.1};
constexpr Look hurler{carriage, wheels, throwing_arm, {1, -16}, 0.1};
} // namespace look

void draw_unit(Canvas& canvas, const Look& look, Pose pose, double phase) {
    constexpr double breath = 0.015;
    // This replaces any stretch that the caller's pose came with.
    pose.stretch = 1 + breath * std::sin(full_turn * phase);
    canvas.draw(look.body, pose);
    canvas.draw(look.dress, pose);

    // The grip's height is stretched as the body is, or the gear would slip from the hand: at size
    // 2 and phase 0.25 a grip of (15, -23) moves the pose by (30, -46.69).
    pose.at = pose.at + Vec{look.grip.x, look.grip.y * pose.stretch} * pose.size;
    // A turn given by the caller reaches body and dress only. The cosine puts the full sway at
    // phase 0 and none at 0.25, where the stretch is greatest.
    pose.turn = look.sway * std::cos(full_turn * phase);
    canvas.draw(look.gear, pose);
}

} // namespace Vor_Starter
