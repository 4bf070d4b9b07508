/*
 * Draws units over an empty map and reads single pixels, whose colours tell which frame was drawn
 * and for which owner. The fixture writes small art files and palettes, a test sets the units and
 * the clock in the shared state, and shown_at draws one frame and reads a pixel relative to the
 * centre of tile (0, 0). Loaded art stays in state.animations, so art changed after a frame goes
 * through give_art.
 */
#include <filesystem>

#include "client/render/frame.h"
#include "client/state/queries.h"
#include "client_fixture.h"
#include "platform/surfaces.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Art;
using namespace Vor_Base;
using namespace Vor_Render;
using namespace Vor_Test;

// A unit is 100 x 80 around its tile's centre. Its red is the number of its frame, its blue 10 + its owner.
class UnitLayer : public ClientTest {
protected:
    UnitLayer() {
        give_art(8, 2, 100);
        write_file("cursor.flc", numbered_flic({{120, 2}, 0, 100, 1, 2, {}, {120, 2}}));
        state.cursor_animation = load_animation("cursor.flc");
        for (std::uint8_t owner = 0; owner < 3; ++owner) {
            state.palette_images[owner] = create_indexed_surface({1, 1});
            for (std::uint8_t index = 0; index < 40; ++index)
                set_color(state.palette_images[owner], index,
                          {index, 0, static_cast<std::uint8_t>(10 + owner)});
        }
    }

    // A direction takes one number more than it has frames, so with 2 frames direction 2 starts at
    // 2 * (2 + 1) = 6.
    void give_art(int directions, int frames, int speed) {
        write_file("units/a/a.flc", numbered_flic({{100, 80}, 0, 1, directions, frames, {}, {100, 80}}));
        state.unit_art = {{.name = "a", .folder = "units", .normal_speed = speed, .default_file = "a.flc"}};
        state.animations = {};
    }

    Rgb shown_at(Point offset = {}) {
        animate_units(state);
        return screen_color(screen_centre + offset);
    }
};

TEST_F(UnitLayer, AUnitFacesDirectionTwoInItsOwnersColoursAndFollowsTheClock) {
    state.units = {{.id = 1, .owner = 1}, {.id = 2, .owner = 2, .x = 4}};
    EXPECT_EQ(shown_at(), (Rgb{6, 0, 11}));
    EXPECT_EQ(shown_at({49, 39}), Rgb{}) << "the transparent pixel";
    EXPECT_EQ(painted_area(state.screen), (Rect{462, 344, 256 + 100, 80}));
    state.tick_clock = 100;
    EXPECT_EQ(shown_at({256, 0}), (Rgb{7, 0, 12}));

    // Direction 2 now starts at 2 * 21 = 42 and the clock adds one: 43 is past the owner's colours
    // and keeps the file's green.
    give_art(8, 20, 100);
    EXPECT_EQ(shown_at(), (Rgb{43, 100, 0})) << "only the first 32 colours are the owner's";
}

TEST_F(UnitLayer, ATileShowsItsFirstUnitOrTheSelectedOneOverTheCursor) {
    // The map wraps at 40 by 30, so both units stand on tile (0, 0).
    state.units = {{.id = 1, .owner = 1}, {.id = 2, .owner = 2, .x = 40, .y = -30}};
    EXPECT_EQ(shown_at().b, 11);
    EXPECT_EQ(shown_at({55, 0}), Rgb{});

    state.current_unit = 2;
    EXPECT_EQ(shown_at().b, 12);
    EXPECT_EQ(shown_at({55, 0}), (Rgb{0, 100, 0}));

    set_tile(state, {0, 0}, {.explored = 2});
    animate_units(state);
    EXPECT_EQ(painted_area(state.screen), Rect{});
}

TEST_F(UnitLayer, UnitsAcrossTheMapsEdgeAreDrawnByXAndThenByY) {
    // Rows 29 and 28 show 32 and 64 pixels above the centre. At (30, -10) unit 1 covers unit 2 by
    // its greater x, although it stands higher. At (-10, -30) units 2 and 3 have the same x, and
    // unit 2 is on top because row 28 counts as -2 here.
    state.units = {{.id = 1, .owner = 1, .x = 1, .y = 29}, {.id = 2, .owner = 2}, {.id = 3, .y = 28}};
    EXPECT_EQ(shown_at({30, -10}).b, 11);
    EXPECT_EQ(shown_at({-10, -30}).b, 12);
    EXPECT_EQ(shown_at({-10, -60}).b, 10);
}

// Each type has frames of its own, which its first unit must colour, even after one of the same owner.
TEST_F(UnitLayer, UnitsOfTwoTypesSideBySideAllTakeTheirOwnersColours) {
    state.units = {{.id = 1, .owner = 1},
                   {.id = 2, .owner = 1, .proto = 1, .x = 2},
                   {.id = 3, .owner = 2, .proto = 1, .x = 4},
                   {.id = 4, .owner = 2, .x = 6}};
    for (const int x : {0, 2, 4, 6})
        EXPECT_EQ(shown_at({64 * x, 0}), (Rgb{6, 0, std::uint8_t(10 + 1 + x / 4)}));
}

TEST_F(UnitLayer, PoorArtShowsWhatItCan) {
    state.units = {{.id = 0}, {.id = 1, .owner = 99, .x = 2}, {.id = 2, .proto = 999, .x = 4}};
    state.tick_clock = 100;
    state.cursor_animation = {};
    give_art(8, 2, 0);
    EXPECT_EQ(shown_at(), (Rgb{6, 0, 10}));
    give_art(2, 2, 100);
    // There is no direction 2 among two, so direction 0 is drawn, at its second frame by the
    // clock.
    EXPECT_EQ(shown_at(), (Rgb{1, 0, 10}));
    give_art(8, 0, 100);
    EXPECT_EQ(shown_at(), Rgb{});
}

// The two speeds load the file twice, but it is told once.
TEST_F(UnitLayer, ADamagedFileIsDrawnAsFarAsItGoesAndToldOnce) {
    const std::string whole = numbered_flic({{100, 80}, 0, 1, 8, 2, {}, {100, 80}});
    write_file("units/a/a.flc", whole.substr(0, whole.size() / 2));
    // The path of b climbs out of this folder, which has to exist for that.
    std::filesystem::create_directory("units/b");
    state.unit_art = {{.name = "b", .folder = "units", .normal_speed = 50, .default_file = R"(..\a\a.flc)"},
                      {.name = "a", .folder = "units", .normal_speed = 100, .default_file = "a.flc"}};
    state.protos = {{"a"}, {"b"}};
    state.units = {{.id = 1, .owner = 1}, {.id = 2, .owner = 1, .proto = 1, .x = 2}};

    const std::string told = "the animation units\\a\\a.flc is damaged, and drawn as far as it goes\n";
    EXPECT_EQ(shown_at(), (Rgb{6, 0, 11}));
    EXPECT_EQ(messages, told);
    EXPECT_EQ(shown_at({128, 0}), (Rgb{6, 0, 11}));
    EXPECT_EQ(messages, told);
    EXPECT_THAT(state.animations.loaded, SizeIs(2));
}

TEST_F(UnitLayer, AnOwnerWithoutAPaletteGetsGreysWhateverWasDrawnBefore) {
    // Owner 3 gets an image without a palette. Unit 1 uses the same frames just before, so its
    // colours would show on unit 2 if no greys were set.
    state.palette_images[3] = copy_surface(state.screen);
    for (const int owner : {3, 4, 32, -1}) {
        state.units = {{.id = 1, .owner = 1}, {.id = 2, .owner = owner, .x = 2}};
        EXPECT_EQ(shown_at(), (Rgb{6, 0, 11}));
        EXPECT_EQ(shown_at({128, 0}), (Rgb{49, 49, 49})) << "owner " << owner;
    }
}

TEST_F(UnitLayer, OnlyAFullFrameRebuildsTheMapAndOverlaysGoOnTopInTheOrderOfTheirKeys) {
    std::string order;
    for (const auto& [key, name] : {std::pair{20, 'a'}, {10, 'b'}, {20, 'c'}, {20, 'd'}})
        add_overlay(state, key, [&order, letter = name] { order += letter; });
    // Among equal keys the newest comes first: d goes, which leaves b, c, a. Key 15 has no overlay
    // and changes nothing.
    remove_overlay(state, 20);
    remove_overlay(state, 15);

    // The dot is on the finished map picture alone, so it stays until redraw_frame paints the map
    // again.
    fill_rect(state.map_surface, rect_at(screen_centre, {1, 1}), color::teal);
    state.redraw_pending = true;
    EXPECT_EQ(shown_at(), color::teal);
    EXPECT_EQ(order, "bca");
    redraw_frame(state);
    EXPECT_EQ(shown_at(), Rgb{});
    EXPECT_FALSE(state.redraw_pending);
}

} // namespace
