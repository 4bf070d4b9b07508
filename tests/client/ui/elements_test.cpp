/*
 * Drives the client's boxes, panels, buttons, console and bars with queued input and checks what
 * they draw and answer. Input waits in the queue until handle_events or a box's own loop takes it,
 * so a test may queue all its keys first. Elements share the state's lists of handlers and
 * overlays, and several tests check that a closed element leaves nothing there.
 */
#include "client/ui/button.h"
#include "client/ui/console.h"
#include "client/ui/message_box.h"
#include "client/ui/panel.h"
#include "client/ui/prompt_box.h"
#include "client/ui/status_line.h"
#include "client_fixture.h"
#include "data/record_lines.h"
#include "platform/surfaces.h"
#include "platform/system.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Base;
using namespace Vor_Console;
using namespace Vor_Panel;
using namespace Vor_Render;
using namespace Vor_Test;
using namespace Vor_Ui;

using Elements = ClientTest;

TEST_F(Elements, HandlersAreAskedByKeyNewestFirstAndChangesCountFromTheNextEvent) {
    std::string asked;
    const auto add = [&](int key, char name, Reply reply) {
        // The first event asks c, d and a: c and d already remove both handlers of key 5, yet a is
        // still asked and ends the event. The second finds only c and b, hence cda and then cb.
        add_handler(state, key, [&, name, reply](const auto&) {
            asked += name;
            remove_handler(state, 5);
            return reply;
        });
    };
    add(5, 'a', reply_handled);
    add(9, 'b', reply_leave);
    add(2, 'c', reply_not_mine);
    add(5, 'd', reply_not_mine);
    type("12");
    EXPECT_EQ(ui_event_loop(state), reply_leave);
    EXPECT_EQ(asked, "cdacb");
}

TEST_F(Elements, AMessageBoxIsCentredAndSwallowsKeysUntilItIsConfirmed) {
    // A key that got past the box would end the loop with reply_quit instead of reply_leave.
    add_handler(state, handler_key::game_keys, on_key([](const auto&) { return reply_quit; }));
    const std::function<void()> confirmations[] = {[] { type("\r"); }, [] { type(" "); },
                                                   [] { press(SDLK_KP_ENTER); },
                                                   [] { click({1, 1}, SDL_BUTTON_WHEELUP); }};
    for (const auto& confirm : confirmations) {
        message_box(state, "short\n\nthe widest line\n");
        const int width = text_size(state.font, "the widest line").w + 20;
        EXPECT_EQ(overlay_area(), (Rect{(1024 - width) / 2, 351, width, 65}));
        type("a\x1B");
        confirm();
        EXPECT_EQ(ui_event_loop(state), reply_leave);
        EXPECT_THAT(state.overlay_list, IsEmpty());
    }
}

// The cursor blinks by SDL's clock, which starts with SDL: it is lit in the first half of every second.
TEST_F(Elements, APromptTakesPlainCharactersAndTheKeypad) {
    while (sdl_get_ticks() % 1000 >= 250) SDL_Delay(10);
    // The wait above leaves more than 250 milliseconds in which the cursor is lit.
    prompt_box(state, "label", "", {});
    EXPECT_EQ(overlay_area(), (Rect{412, 360, 200, 48}));
    EXPECT_EQ(screen_color({412, 407}), color::black);
    EXPECT_EQ(screen_color({431, 400}), color::grey) << "the cursor";

    // These keys wait for the input_box below, whose text starts as xy: two backspaces clear it
    // and the third finds it empty. The brace, the accented letter and the tab are refused. So is
    // the a with code 0x161, which would pass for a plain a if it were cut to 8 bits.
    type("\b\b\bab\b z{\xE9\t");
    press(SDLK_KP7);
    press(SDLK_F1);
    press(SDLK_a, 0x100 + 'a');
    type("\r");
    EXPECT_EQ(input_box(state, "label", "xy"), "a z7");
}

TEST_F(Elements, APanelStaysOnTheScreenAndRunsOnlyAHighlightedEntryThatIsClickedInside) {
    std::string chosen;
    const int width = text_size(state.font, "the widest").w + 10;
    const Point corner{1014 - width, 726 - 65};
    const Point second = corner + Point{5, 24};
    const auto open = [&] {
        run_panel(state,
                  build_panel(state, {1000, 760},
                              {{"a", [&] { chosen += 'a'; }}, {"the widest", [&] { chosen += 'b'; }}, {""}}));
        warp_mouse(second);
        handle_events();
    };

    open();
    EXPECT_EQ(overlay_area(), rect_at(corner, {width, 65}));
    EXPECT_EQ(screen_color(corner), color::grey);
    EXPECT_EQ(screen_color(second), color::highlight);
    EXPECT_EQ(screen_color(second - Point{0, 1}), color::paper);
    type("x");
    handle_events();

    // An entry is 17 pixels high. The points lie far outside the panel, one pixel left of the
    // second entry, just below it, and on its last row, 24 + 16 = 40. The panel is opened five
    // times in all, and chosen gets a single letter.
    for (const Point at :
         {Point{5, 5}, corner + Point{4, 24}, second + Point{0, 17}, second + Point{0, 16}}) {
        open();
        click(at);
        handle_events();
    }
    EXPECT_EQ(chosen, "b");
    EXPECT_THAT(state.handler_list, IsEmpty());

    warp_mouse({16, 17 + 17});
    type("x");
    EXPECT_EQ(choose_from_panel(state, {0, 0}, {"one", "two"}), 1)
        << "a key also takes the highlighted entry";
}

TEST_F(Elements, AButtonLightsUpUnderThePointerAndOnlyItsIconCanBeClicked) {
    // The left half is the button at rest, the right half the lit one. The icon on the screen is
    // 21 pixels square, so (120, 70) is its last pixel and (121, 50) is already beside it.
    state.art_images[24] = display_format(create_indexed_surface({42, 21}));
    fill_rect(state.art_images[24], {0, 0, 21, 21}, color::black);
    fill_rect(state.art_images[24], {21, 0, 21, 21}, color::teal);
    int clicks = 0;
    add_button(state, {100, 50}, "label", [&] { ++clicks; });
    for (const auto& [at, inside] :
         {std::pair{Point{120, 70}, true}, {{121, 50}, false}, {{100, 49}, false}}) {
        clicks = 0;
        click(at);
        handle_events();
        EXPECT_EQ(overlay_area().corner(), (Point{100, 50}));
        EXPECT_EQ(screen_color({100, 50}), inside ? color::teal : color::black);
        EXPECT_EQ(clicks, inside);
    }
}

TEST_F(Elements, TheConsoleCutsLongRowsScrollsAtTheBottomAndHasARedTopRow) {
    ConsoleState console = new_console(state, {0, 0});
    console_print(console, std::string(200, '_') + "\r\n_\t\xE9_");
    EXPECT_THAT(std::vector(console.buffer.begin(), console.buffer.begin() + 3),
                ElementsAre(SizeIs(169), "", "__"));

    draw_console(console);
    // Rows are 13 pixels high and cells 6 wide: the third row is 26 lower, and the cursor after
    // its two characters starts at 12.
    const Rect ink = painted_area(state.screen);
    EXPECT_EQ(screen_color({0, ink.y}), color::red);
    EXPECT_EQ(screen_color({0, ink.y + 26}), color::white);
    EXPECT_EQ(screen_color({12, ink.y + 26}), color::white) << "the cursor";

    // From the third row, 55 line ends go two rows past the last of the 56, so two rows scroll off
    // and the third becomes the first.
    console_print(console, std::string(55, '\n') + "last");
    EXPECT_EQ(console.buffer.front(), "__");
    EXPECT_EQ(console.buffer.at(55), "last");
}

TEST_F(Elements, TheCountdownBarGrowsAsTheTurnRunsOut) {
    show_countdown_bar(state);
    // The widths fit 98 - countdown / 300 in whole numbers, kept from 0 to 98: 29,100 gives 98 -
    // 97 = 1 and 15,000 gives 98 - 50 = 48.
    for (const auto& [countdown, width] :
         {std::pair{30000, 0}, {29100, 1}, {15000, 48}, {297, 98}, {-5, 98}, {1 << 30, 0}}) {
        state.countdown = countdown;
        EXPECT_EQ(overlay_area(), (Rect{904, 20, 100, 20}));
        int filled = 0;
        while (screen_color({905 + filled, 38}) == color::teal) ++filled;
        EXPECT_EQ(filled, width) << countdown;
    }
}

TEST_F(Elements, TheStatusLineShowsRateTurnAndSelectedUnit) {
    // A frame that took no time must still give a rate, here 1000.
    state.frame_time = 0;
    state.game.turn = 7;
    state.units = {{.id = 0}};
    show_status_line(state);
    EXPECT_EQ(overlay_area(), (Rect{0, 736, 1024, 32}));

    const std::string unit = show_unit(state.units.front());
    // The screen was drawn by overlay_area above, so this text on the map's picture does not reach
    // it and serves as the pattern to compare with.
    draw_glyph_text(state.map_surface, {10, 745}, state.console_font,
                    "hello ! press F1 for help. fps = 1000");
    draw_glyph_text(state.map_surface, {494, 745}, state.console_font, "turn 7");
    draw_glyph_text(state.map_surface, {1014 - 6 * static_cast<int>(unit.size()), 745}, state.console_font,
                    unit);
    for (Point at{0, 736}; at.y < 768; ++at.y)
        for (at.x = 0; at.x < 1024; ++at.x)
            ASSERT_EQ(pixel_at(state.screen, at), pixel_at(state.map_surface, at)) << at;
}

} // namespace
