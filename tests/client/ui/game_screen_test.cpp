/*
 * Plays the game screen as a user would, with keys, clicks and ticks, against a server that the
 * test holds at the other end of the connection. Input is queued, handle_events passes it to the
 * screen's handlers, and these change the shared state, open boxes and panels, or send lines to
 * the server. A box or panel has to be open before the state behind it is changed, which is why
 * some tests handle events between two inputs.
 */
#include "client/render/frame.h"
#include "client/render/text.h"
#include "client/state/queries.h"
#include "client/ui/console.h"
#include "client/ui/game_screen.h"
#include "client/ui/message_box.h"
#include "client_fixture.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Render;
using namespace Vor_Test;
using namespace Vor_Ui;

// The founder (1) is selected, at the centre of the screen. The road builder (2) and a city (7) stand on the
// same tile, and an enemy (3) and his city (8) to the west of it, across the map's edge.
class GameScreen : public ClientTest {
protected:
    GameScreen() {
        // The map wraps at 40 by 30, so x 40 and y 30 both mean tile (0, 0), and x 38 is two steps
        // west of it.
        state.units = {{.id = 1}, {.id = 2, .proto = 1, .x = 40}, {.id = 3, .owner = 1, .x = 38}};
        state.cities = {{.id = 7, .y = 30, .name = "Ham", .shield = 12, .food = 4, .building = {3, 999, 5}},
                        {.id = 8, .x = 38, .name = "Wick", .owner = 1}};
        state.players[0].race = 2;
        state.races[2].city_name = {"Ham", "Wick"};
        start_game_screen(state);
        // From here time passes only through tick(), so that the tests set the clock's pace
        // themselves.
        state.tick_timer.reset();
        // The unit art has no file, which the first frame with units names once.
        redraw_frame(state);
        messages.clear();
    }

    // What the queued events make the client send.
    Lines sent() {
        // The line "over" marks the end, so that a test which expects nothing to be sent can tell
        // so without waiting for a line that never comes.
        handle_events();
        Vor_Client::send_to_server(state, "over");
        Lines lines = server.lines_until("over");
        lines.pop_back();
        return lines;
    }

    static void choose(Point panel, int entry) { click(panel + Point{8, 15 + 17 * entry}); }

    // For the middle tile entry 0 is the terrain, 2 the road builder, 3 the city's report and 4
    // the choice of what it builds. The first handle_events opens the panel that the second click
    // needs.
    void choose_for_tile(int entry) {
        click(screen_centre, SDL_BUTTON_RIGHT);
        handle_events();
        choose(screen_centre, entry);
        handle_events();
    }

    // Sums up the overlays' picture.
    std::size_t looks() {
        // Called for its drawing, which puts the overlays on the screen before the pixels are
        // read.
        overlay_area();
        return std::hash<std::string_view>{}(
            {static_cast<const char*>(state.screen.get()->pixels), std::size_t{1024} * 768 * 4});
    }

    // As a member it is set up before the constructor's body, so the client is already connected
    // when the screen starts.
    Peer server = connect();
};

TEST_F(GameScreen, ArrowsAndKeypadMoveTheSelectedUnit) {
    // Keys 0 and 5 point nowhere and send nothing, so ten keys give eight moves.
    for (int key = SDLK_KP0; key <= SDLK_KP9; ++key) press(key, '0' + key - SDLK_KP0);
    for (const int key : {SDLK_UP, SDLK_DOWN, SDLK_RIGHT, SDLK_LEFT}) press(key);
    Lines expected;
    for (const char* way : {"sw", "s", "se", "w", "e", "nw", "n", "ne", "n", "s", "e", "w"})
        expected.push_back(fmt::format("move 1 \"{}\"", way));
    EXPECT_EQ(sent(), expected);
}

TEST_F(GameScreen, LettersGiveTheOrdersThatTheSelectedUnitCanCarryOut) {
    // The founder cannot build a road, so the first r is lost. Ham is taken, so b suggests Wick,
    // to which the quote is added and then sent with a backslash. After w the road builder is
    // selected, for whom b does nothing and r works.
    type("rBb\"\rwbrR ");
    EXPECT_THAT(sent(), ElementsAre(R"(build_city 1 "Wick\"")", "build_road 2", "turn"));
    EXPECT_EQ(messages, "waiting for other players ...\n");

    state.races[2].city_name.clear();
    type("wb\r");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(GameScreen, ACityIsOnlyFoundedByTheUnitThatWasAskedFor) {
    // While the prompt is open the founder is replaced by another unit, changes owner, changes
    // type, or moves away. In each case the confirmed name must not be sent.
    for (const Unit& heir :
         {Unit{.id = 9}, {.id = 1, .owner = 1}, {.id = 1, .proto = 6}, {.id = 1, .x = 2}}) {
        state.units = {{.id = 1}};
        type("b");
        handle_events();
        state.units = {heir};
        type("\r");
        EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(GameScreen, ChatSendsWordsOrRawCommands) {
    // The first return opens the chat, whose text swallows b, r and w although they are order
    // keys. The next pair opens it and sends nothing, being empty. A slash sends the rest as it
    // stands.
    type("\rbrew\r\r\r");
    press(SDLK_KP_ENTER);
    type("/ping\r");
    EXPECT_THAT(sent(), ElementsAre("say brew", "ping"));
}

TEST_F(GameScreen, AClickSelectsAnybodysUnitOnExploredGroundEvenAcrossTheEdge) {
    const Point west = screen_centre - Point{128, 0};
    set_tile(state, {-2, 0}, {});
    click(west);
    click(west, SDL_BUTTON_RIGHT);
    handle_events();
    EXPECT_EQ(state.current_unit, 1);
    EXPECT_FALSE(shows(overlay_key::panel));

    set_tile(state, {-2, 0}, {.explored = 1});
    click(west);
    handle_events();
    EXPECT_EQ(state.current_unit, 3);
    EXPECT_EQ(state.view_origin, (Point{38 * 64, 0}));

    state.units.store_first({.id = 4, .owner = 1, .x = 38, .y = 28});
    click(screen_centre - Point{0, 64});
    handle_events();
    EXPECT_EQ(state.current_unit, 4);
    EXPECT_EQ(state.view_origin, (Point{38 * 64, 28 * 32})) << "across the upper edge";
}

TEST_F(GameScreen, TheTilePanelReportsTerrainAndActivatesUnits) {
    // The low four bits, 2, are the base terrain and the high four, 5, the real one.
    state.tiles[0].terrain = 0x52;
    state.terrains[2].name = "Grass";
    state.terrains[5].name = "Hill";
    choose_for_tile(0);
    EXPECT_THAT(split_lines(messages), ElementsAre(StartsWith("(0,0) : tile  file=0"),
                                                   StartsWith(R"(terrain_base : terrain name="Grass")"),
                                                   StartsWith(R"(terrain_real : terrain name="Hill")")));
    choose_for_tile(2);
    EXPECT_EQ(state.current_unit, 2);

    state.overlay_list.clear();
    state.protos[0] = {.name = "Wagon", .defense = 7, .attack = 3, .movement = 2};
    Vor_Data::Unit enemy = *state.units.find(3);
    // Shown as 1 of 2 moves left, so moved counts in smaller steps than movement.
    enemy.moved = 4;
    state.units.store_first(enemy);
    click(screen_centre - Point{128, 0}, SDL_BUTTON_RIGHT);
    handle_events();
    EXPECT_EQ(overlay_area().size(),
              (Size{text_size(state.font, "Contact Wagon (3.7.1/2)").w + 10, 17 * 2 + 14}))
        << "only the terrain and the enemy, not his city";
}

TEST_F(GameScreen, TheCityReportListsItsBuildingsFromLastToFirst) {
    state.buildings[3].name = "Mill";
    state.buildings[5].name = "Wall";
    state.protos[0] = {.name = "Wagon", .shield_cost = 3};
    choose_for_tile(3);
    const std::size_t report = looks();
    type("\r");
    handle_events();

    // The report can only be compared as a picture, so the expected text is shown in a box of the
    // same kind. Building 999 is unknown and leaves a blank line, and a cost of 3 shows as 30
    // shields.
    message_box(state, "name : Ham\nbuildings : \n Wall\n \n Mill\ncurrent build : Wagon\nfood stored : 4\n"
                       "shield stored : 12 / 30\n");
    EXPECT_EQ(report, looks());
}

TEST_F(GameScreen, ACityIsOfferedWhatItsRaceMayBuildAndItsPlayerKnows) {
    // Each number holds one bit per player: the first technology is known to player 0, the second
    // only to player 1. Race 2 has bit 4 in available_to. Absurd asks for a third technology,
    // which is not there, so just Free and Known are offered.
    state.game.tech = {0b01, 0b10};
    state.protos = {{.name = "Foreign", .required = -1, .available_to = ~4U},
                    {.name = "Unknown", .required = 1, .available_to = 4},
                    {.name = "Absurd", .required = 2, .available_to = 4},
                    {.name = "Free", .required = -1, .available_to = 4},
                    {.name = "Known", .required = 0, .available_to = 4}};
    for (const int entry : {0, 1}) {
        choose_for_tile(4);
        choose(get_mouse_state().position - Point{50, 50}, entry);
        EXPECT_THAT(sent(), ElementsAre(entry == 0 ? R"(build_proto 7"Free")" : R"(build_proto 7"Known")"));
    }
}

TEST_F(GameScreen, TicksPassOnFromASpentUnitAndLetOldConsoleLinesDriftAway) {
    Vor_Console::open_console(state);
    hear("say one\nsay two\n");
    tick();
    EXPECT_EQ(state.console->buffer[0], "two");

    Vor_Data::Unit spent = *state.units.find(1);
    spent.moved = 6;
    state.units.store_first(spent);
    while (state.tick_clock < 1000) tick();
    // The tick that brings the clock to 1,000 leaves the spent unit selected, and the one after it
    // moves on.
    EXPECT_EQ(state.current_unit, 1);
    tick();
    EXPECT_EQ(state.current_unit, 2);
    while (state.tick_clock <= 5000) tick();
    EXPECT_EQ(state.console->buffer[0], "");
}

TEST_F(GameScreen, AServersControlCharactersReachStandardOutputQuotedAndTheConsoleWithout) {
    Vor_Console::open_console(state);
    // Standard output shows other bytes in decimal, so E9 becomes \233. The \& keeps the 0 that
    // follows apart from 157, which would otherwise read as 1570. The input is split after \x9D
    // for a like reason: C++ would take the 0 into the escape.
    EXPECT_EQ(output_of([&] {
                  hear("say eve > \x1B]0;owned\a\x1B[2J \\o/ \xE9\r\nsay eve > \x9D"
                       "0;8-bit\x9C\r\nsay bob > hi\x7F\r\n");
              }),
              "\"eve > \\ESC]0;owned\\a\\ESC[2J \\\\o/ \\233\"\n\"eve > \\157\\&0;8-bit\\156\"\n\"bob > "
              "hi\\DEL\"\n");
    EXPECT_THAT(std::vector(state.console->buffer.begin(), state.console->buffer.begin() + 3),
                ElementsAre("eve > ]0;owned[2J \\o/ ", "eve > 0;8-bit", "bob > hi"));
}

// Only a pointer that is held in the window scrolls, and the dummy display holds none.
TEST_F(GameScreen, AFreePointerAtTheEdgesLeavesTheViewAlone) {
    warp_mouse({1020, 10});
    while (state.tick_clock < 1000) tick();
    EXPECT_EQ(state.view_origin, Point{});
}

TEST_F(GameScreen, OnlyEscapeTheMenuAndTheWindowEndTheGame) {
    // Before each exit, Escape is typed into the help box, which must swallow it, and menu entry 3
    // switches the fog. An exit that did not work would leave run_game_screen running.
    const std::function<void()> exits[] = {[] { press(SDLK_ESCAPE, 27); }, close_window,
                                           [] { press(SDLK_F2), choose({200, 50}, 0); }};
    for (const auto& exit : exits) {
        state.quit_requested = false;
        state.fog_toggle = false;
        press(SDLK_F1);
        type("\x1B ");
        press(SDLK_F2);
        handle_events();
        choose({200, 50}, 3);
        handle_events();
        EXPECT_TRUE(state.fog_toggle && !state.quit_requested);
        exit();
        run_game_screen(state);
    }
}

class Resync : public GameScreen {
protected:
    // Chooses it from the menu, and calls the script at each tick until it is over.
    void resync(const std::function<void()>& script) {
        // Key -1 comes before the other handlers, so the script sees each tick even while a box is
        // open. The whole exchange runs inside the second handle_events, and so the handler is
        // removed only after it.
        add_handler(state, -1, on_each_tick(script));
        press(SDLK_F2);
        handle_events();
        choose({200, 50}, 1);
        handle_events();
        remove_handler(state, -1);
    }
};

TEST_F(Resync, EachWaitOutlastsOtherBoxesAndEndsWithItsAnswer) {
    Lines requests;
    int ticks = 0;
    resync([&] {
        if (++ticks == 1) press(SDLK_F1), type("\r");
        // For three ticks the server stays silent, while the help box opens and closes over the
        // wait. After that each request is answered, and at most one may be waiting, since the
        // next is sent only after request_end.
        if (ticks < 4) return;
        const Lines waiting = server.lines();
        EXPECT_LE(waiting.size(), 1U);
        for (const std::string& request : waiting) {
            requests.push_back(request);
            server.send("request_end\r\n");
        }
    });
    EXPECT_THAT(requests, ElementsAre("player ?", "unit ?", "city ?"));
    EXPECT_FALSE(shows(overlay_key::wait_box));
}

TEST_F(Resync, EscapeEndsTheGameInTheMiddleOfIt) {
    resync([] { press(SDLK_ESCAPE, 27); });
    EXPECT_TRUE(state.quit_requested);
    // The requests for units and cities must not follow once the game is ending.
    EXPECT_THAT(sent(), ElementsAre("player ?"));
}

} // namespace
