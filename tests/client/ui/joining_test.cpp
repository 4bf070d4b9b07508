/*
 * Runs the client's whole way into a game against a server in the same thread, with scripted key
 * presses and clicks in place of a player. The fixture holds a queue of steps: at each drawing an
 * extra overlay looks at the first step and, if the screen it waits for is up, acts and drops it.
 * A tick handler gives the server its turns, so both sides advance while join_game runs. Most
 * tests alter the queue first, then call join_game and judge the state, the screen or the error
 * that comes out. The last tests load pictures or start the client directly, to check limits and
 * error texts.
 */
#include <deque>

#include "client/ui/assets.h"
#include "client/ui/client_main.h"
#include "client/ui/game_screen.h"
#include "client/ui/joining.h"
#include "client/ui/message_box.h"
#include "client/ui/title.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "platform/sdl_records.h"
#include "platform/surfaces.h"
#include "starter/fonts.h"
#include "starter/image_files.h"
#include "starter/installation.h"
#include "tests/support/served_game.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Base;
using namespace Vor_Render;
using namespace Vor_Test;
using namespace Vor_Ui;

// A real server, which takes its turn at each of the client's ticks, and a player who acts on each screen
// as it appears.
class Joining : public ClientTest {
protected:
    // A screen to wait for, by its overlay key, and the input to give once it shows.
    struct Step {
        int overlay;
        std::function<void()> act;
    };

    // The client's id, map and prototypes are emptied, so that what a test finds there after
    // joining has come from the server.
    Joining() {
        write_file("art/title.pcx", Vor_Starter::pcx_file({.size = {2, 1}}));
        // Races without a name are not offered at the panel. Of these four it shows "One" and
        // "Three", so its second entry stands for index 3.
        game.state.races = {{}, {.civilization_name = "One"}, {}, {.civilization_name = "Three"}};
        state.my_id = -1;
        state.map_width = state.map_height = 0;
        state.tiles.clear();
        state.protos.clear();

        add_handler(state, -1, on_each_tick([this] { game.tick(); }));
        Vor_Render::add_overlay(state, 99, [this] {
            // Only the first step is looked at, so the screens must appear in the order of the
            // queue. A step whose screen does not come holds up all those behind it.
            if (steps.empty() || !shows(steps.front().overlay)) return;
            // The step is dropped after it has acted: popping it first would destroy the function
            // that is running.
            steps.front().act();
            steps.pop_front();
        });
    }

    ServedGame game;
    TickTimer hurry = start_tick_timer(10);
    // The usual way in, which tests change by index: 0 is the opening box, 1 the prompt for the
    // host, 2 the wait, 3 the prompt for the name, 4 the choice of race and 5 the lobby. At the
    // name, two backspaces and a quote turn what is offered into zubr".
    std::deque<Step> steps = {
        {overlay_key::message_box, [] { type(" "); }},
        {overlay_key::prompt, [] { type("\r"); }},
        {overlay_key::wait_box, [] {}},
        {overlay_key::prompt, [] { type("\b\b\"\r"); }},
        {overlay_key::panel, [] { click({210, 130}); }},
        {overlay_key::lobby, [] { click({501, 441}); }},
    };
};

TEST_F(Joining, TheMasterGoesFromTheBannerIntoTheGame) {
    std::string downloads;
    // The prefix has 16 characters and 4 more are cut from the end. A line of 26 characters thus
    // yields 26 - 20 = 6 of them, as in "(game)". Joined together, the names pin both the order of
    // the downloads and that none comes twice.
    for (const std::string& line : split_lines(output_of([&] { EXPECT_TRUE(join_game(state, game.port)); })))
        if (line.starts_with("downloading map ")) downloads += line.substr(16, line.size() - 20);

    EXPECT_EQ(downloads, "(game)(tile_packed)(proto)(race)(building)(player)(terrain)(tech)(unit)(city)");
    // The quote has to survive being sent inside a quoted text.
    EXPECT_EQ(game.state.players[0].name, "zubr\"");
    EXPECT_EQ(game.state.players[0].race, 3) << "the second entry is the fourth race";
    EXPECT_THAT(state.tiles, AllOf(SizeIs(50), Each(Field(&Vor_Data::Tile::terrain, 0x22))));
    EXPECT_THAT(state.units, SizeIs(3));
    // The one overlay left is the fixture's own, under key 99.
    EXPECT_THAT(state.overlay_list, SizeIs(1)) << "title, lobby and button are gone";
}

TEST_F(Joining, ALatecomerHearsTheGameGoOnAndEntersItWithTheUnitsOfHisSlot) {
    Guest master = game.join();
    Guest leaver = game.join();
    game.order(master, "start !");
    leaver.close();
    // The server takes its turns here, so that the slot is free before the latecomer asks for one.
    game.tick_for(leaver);
    // At each tick the master gives orders and takes in what the server sends him, so the game
    // keeps producing news while the other client is still downloading.
    add_handler(state, -1, on_each_tick([&] {
                    game.state.clock = 0;
                    master.send("move 3 \"*\"\r\nbuild_road 2\r\n");
                    master.lines();
                }));
    // The key picks no race at the panel. The lobby's step goes as well, since the game has
    // already begun and no click is needed to start it.
    steps[4].act = [] { type("x"); };
    steps.pop_back();

    ASSERT_TRUE(join_game(state, game.port));
    start_game_screen(state);
    // Each player has three units, numbered slot by slot: 1 to 3 belong to the first, 4 to 6 to
    // the second, whose slot the latecomer has taken over.
    EXPECT_THAT(state.current_unit, AllOf(Ge(4), Le(6)));
    game.tick();
    EXPECT_EQ(game.state.players[1].race, 1) << "no choice";
}

// The lobby as the second player sees it, when the first has named himself and chosen a race. His line must
// look as the lobby draws it, and no button may start the game.
TEST_F(Joining, AGuestSeesTheOthersInTheLobbyAndWaitsForTheMaster) {
    Guest master = game.join();
    game.order(master, "username \"ann\"");
    game.order(master, "userrace 1");
    // Runs while the lobby is on the screen. The expected box is drawn on the map's surface, which
    // serves as scratch paper, and compared with the screen pixel by pixel.
    steps.back().act = [&] {
        const Rect box = Vor_Render::centred_on_screen({300, 170});
        const Point first_line = box_line(box, 0);
        fill_box(state.map_surface, box, color::black, color::paper);
        draw_text(state.map_surface, first_line, state.font, "Player 0 (One) :");
        // The name ends at the right margin. With margins of 10 and a name 30 wide, it would begin
        // 300 - 20 - 30 = 250 beyond the start of the line.
        draw_text(state.map_surface,
                  first_line + Point{box.w - 2 * box_margin.x - text_size(state.font, "ann").w, 0},
                  state.font, "ann");
        // Gives the first differing pixel in reading order, so that a failure prints where it
        // lies, or nothing if the rows from top up to, but not including, bottom agree.
        const auto first_difference = [&](int top, int bottom) -> std::optional<Point> {
            for (Point at{box.x, top}; at.y < bottom; ++at.y)
                for (at.x = box.x; at.x < box.x + box.w; ++at.x)
                    if (pixel_at(state.screen, at) != pixel_at(state.map_surface, at)) return at;
            return {};
        };
        EXPECT_EQ(first_difference(first_line.y, first_line.y + line_pitch), std::nullopt)
            << "the first line";
        // Nothing was drawn on this part of the expected box, so rows 142 to 169 must be bare
        // paper.
        EXPECT_EQ(first_difference(box.y + 142, box.y + box.h), std::nullopt)
            << "where the master's button is";
        // The guest cannot start the game himself: without the master's order join_game would go
        // on waiting in the lobby.
        game.order(master, "start !");
    };
    ASSERT_TRUE(join_game(state, game.port));
}

// The screen is drawn with the name and without it: what the name changes must lie in the rest of its line.
TEST_F(Joining, ALongNameBeginsAfterItsLabelAndIsCutAtTheBoxsMargin) {
    Guest master = game.join();
    // The longest name allowed, in a wide letter, so that it cannot fit in its line.
    game.order(master, fmt::format("username \"{}\"", std::string(Vor_Config::max_name_length, 'W')));
    game.order(master, "userrace 3");
    steps.back().act = [&] {
        const auto redraw = [&] {
            fill_rect(state.screen, rect_at({}, screen_size), {200, 200, 200}); // where black ink shows
            // The fixture's overlay at 99 is left out. Its first step is the one now running, so
            // drawing it would call this function again without end. The walk goes over a copy, so
            // the list itself may change meanwhile.
            for (const auto& [key, draw] : std::vector(state.overlay_list))
                if (key < 99) draw();
        };
        redraw();
        const Surface with_name = copy_surface(state.screen);
        // Only the client's copy of the name is cleared, so the second drawing differs from the
        // first by the name's pixels alone.
        state.players[0].name.clear();
        redraw();

        const Rect box = Vor_Render::centred_on_screen({300, 170});
        // Both corners start outside the screen on the wrong side. If no pixel differs they stay
        // there, and the checks below fail instead of passing on nothing.
        Point first{screen_size.w, screen_size.h};
        Point last{-1, -1};
        // The full width of the screen is searched, not just the box, so a name that runs out over
        // the box's edge is noticed.
        for (Point at{0, box.y}; at.y < box.y + box.h; ++at.y)
            for (at.x = 0; at.x < screen_size.w; ++at.x) {
                if (pixel_at(state.screen, at) == pixel_at(with_name, at)) continue;
                first = {std::min(first.x, at.x), std::min(first.y, at.y)};
                last = {std::max(last.x, at.x), std::max(last.y, at.y)};
            }
        const Point line = box_line(box, 0);
        EXPECT_EQ(first.x, line.x + text_size(state.font, "Player 0 (Three) :").w);
        // The last column before the margin: for a box at 100, 300 wide, with a margin of 10, that
        // is 389.
        EXPECT_EQ(last.x, box.x + box.w - box_margin.x - 1);
        EXPECT_GE(first.y, line.y);
        EXPECT_LT(last.y, line.y + line_pitch);
        game.order(master, "start !");
    };
    ASSERT_TRUE(join_game(state, game.port));
}

// The parameter is the index of the step at which the window is closed.
class QuittingEarly : public Joining, public WithParamInterface<int> {};

TEST_P(QuittingEarly, WorksOnEveryScreen) {
    steps[GetParam()].act = close_window;
    // The steps behind the closing one are dropped. An empty queue at the end then shows that the
    // client got as far as that screen.
    steps.resize(GetParam() + 1);
    EXPECT_FALSE(join_game(state, game.port));
    EXPECT_THAT(steps, IsEmpty());
}

// The range excludes its end, so it gives 0 to 5, one for each of the fixture's steps. It must
// grow with them.
INSTANTIATE_TEST_SUITE_P(Screens, QuittingEarly, Range(0, 6));

// The quit waits in the queue while the client connects, as one that came during connect() would.
class QuittingWhileConnecting : public Joining, public WithParamInterface<bool> {};

TEST_P(QuittingWhileConnecting, EndsInOrderWhetherTheServerAnswersOrNot) {
    steps[1].act = [] {
        type("\r");
        close_window();
    };
    steps.resize(2);
    // Starts as true, so that false can only come from a normal return of join_game, not from an
    // exception that skipped the assignment.
    bool joined = true;
    // Nothing listens at port 1, so there the connection is refused. The waiting quit must win
    // over that failure too: no error and no message box.
    EXPECT_EQ(error_of([&] { joined = join_game(state, GetParam() ? game.port : 1); }), "no error");
    EXPECT_FALSE(joined);
    EXPECT_FALSE(shows(overlay_key::message_box));
}

INSTANTIATE_TEST_SUITE_P(Servers, QuittingWhileConnecting, Bool());

// A server that stops half way through an answer: the request, "" for the greeting, and what comes of the
// answer. Escape leaves the wait at once; the window's close is the way out should it not.
struct Stall {
    std::string_view name;
    std::string_view request;
    std::string_view half_answer;
};

// No answer here is complete. The greeting lacks the line with the user's id, and the other two
// lack the "request_end" that closes an answer, so the client has reason to go on waiting.
constexpr Stall stalls[] = {
    {"Greeting", "", "welcome to server !\r\n"},
    {"Map", "tile_packed ?", "t 0000 0800ff0900bb00000000000000000000\r\n"},
    {"Cities", "city ?",
     "city city id=1 name=\"Gull\" x=0 y=0 owner=0 shield=0 food=0 build_id=-1 build_type=0 building=[]\r\n"},
};

// GoogleTest finds this by its name and prints the parameter with it. Otherwise it would show the
// bytes of the struct.
void PrintTo(const Stall& stall, std::ostream* out) {
    *out << stall.name;
}

class Stalling : public Joining, public WithParamInterface<Stall> {};

// The test plays the server itself from a tick handler. The fixture's own server still gets its
// turns, but nobody joins it.
TEST_P(Stalling, EscapeLeavesTheWaitAndTheGame) {
    const auto [name, stalled_request, half_answer] = GetParam();
    const Peer listener = Peer::listen();
    std::optional<Peer> server;
    Lines requests;
    int stalled_ticks = 0;
    bool closed = false;
    add_handler(state, -2, on_each_tick([&] {
                    // The connection is accepted once, and only after the client has opened its
                    // socket.
                    if (!server && state.socket) {
                        server = listener.accept();
                        server->send(stalled_request.empty() ? half_answer
                                                             : "welcome to server !\r\nuserid 0\r\n");
                    }
                    // Requests other than the chosen one get an empty but complete answer, which
                    // leads the client on to the next until it reaches the one that stalls.
                    for (const std::string& request : server ? server->lines() : Lines{}) {
                        requests.push_back(request);
                        server->send(request == stalled_request ? half_answer : "request_end\r\n");
                    }
                    // For the greeting the stall begins with the connection, for the others when
                    // the chosen request is the last one heard.
                    const bool stalled = stalled_request.empty()
                                             ? server.has_value()
                                             : !requests.empty() && requests.back() == stalled_request;
                    // The count rises only while the answer is stalled. Escape comes at the third
                    // such tick, and at the 300th the window is closed, so that a client deaf to
                    // Escape fails the test instead of hanging it.
                    if (stalled && ++stalled_ticks == 3) press(SDLK_ESCAPE, 27);
                    if (stalled_ticks == 300) closed = true, close_window();
                }));
    steps.resize(3);
    EXPECT_FALSE(join_game(state, listener.port()));
    EXPECT_FALSE(closed) << "Escape was not heard";
    EXPECT_TRUE(state.quit_requested);
    // For the greeting both sides are empty: the client must not have asked for anything yet.
    EXPECT_EQ(requests.empty() ? "" : requests.back(), stalled_request) << "nothing is asked after it";
    EXPECT_FALSE(shows(overlay_key::wait_box));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, Stalling, ValuesIn(stalls),
                         [](const TestParamInfo<Stall>& stall) { return std::string(stall.param.name); });

TEST_F(Joining, AServerThatDoesNotAnswerIsFatalHoweverItsBoxIsClosed) {
    // The failure's box takes the place of the wait, and the steps behind it are not reached.
    // Closing the window at this box still ends in the error, unlike a quit that came before the
    // connection failed.
    steps[2] = {overlay_key::message_box, close_window};
    EXPECT_EQ(error_of([&] { std::ignore = join_game(state, 1); }), "network_client_init");
}

// The resolver takes a name of numbers alone as an address, and gives up on one that is none without asking
// anybody.
TEST_F(Joining, TheTerminalSaysWhichHostAndPortCouldNotBeReachedAndWhy) {
    // The cases need port 1 and the port after the game's to have no listener.
    const std::tuple<std::string, std::uint16_t, std::string> cases[] = {
        {"256.256.256.256", 1977,
         R"(cannot resolve the host "256.256.256.256", for port 1977: Unknown host)"},
        {"localhost", 1,
         R"(cannot connect to "localhost", port 1 (ipaddress 127.0.0.1:1): Connection refused)"},
        {"127.0.0.1", static_cast<std::uint16_t>(game.port + 1),
         fmt::format(
             R"(cannot connect to "127.0.0.1", port {0} (ipaddress 127.0.0.1:{0}): Connection refused)",
             game.port + 1)},
    };
    for (const auto& [host, port, told] : cases) {
        // The backspaces clear the host that the prompt offers before the new one is typed. The
        // last step answers the box that reports the failure.
        steps = {{overlay_key::message_box, [] { type(" "); }},
                 {overlay_key::prompt, [&host] { type(std::string(9, '\b') + host + "\r"); }},
                 {overlay_key::message_box, [] { type(" "); }}};
        std::string error;
        // The exception is caught innermost, so both captures end normally. The ordinary output is
        // dropped and only the error text is compared.
        EXPECT_EQ(errors_of([&] {
                      output_of([&] { error = error_of([&] { std::ignore = join_game(state, port); }); });
                  }),
                  told + "\n");
        EXPECT_EQ(error, "network_client_init");
        EXPECT_THAT(steps, IsEmpty());
    }
}

using Pictures = ClientTest;

// Each picture is counted as it is loaded, and stays counted when it is let go.
TEST_F(Pictures, AllThatTheClientLoadsHaveALimitAndThePictureThatPassesItIsNamed) {
    write_file("art/title.pcx", Vor_Starter::pcx_file({.size = {2, 1}}));
    const std::int64_t title = indexed_surface_bytes({2, 1});
    // Leaves room for exactly one title. The first load ends on the limit, which is allowed, and
    // the second passes it because freeing gives nothing back.
    state.pictures.kept = Vor_Config::max_picture_bytes - title;
    output_of([&] { load_title(state, Vor_Config::title_file); });
    EXPECT_EQ(state.pictures.kept, Vor_Config::max_picture_bytes);
    free_title(state);
    EXPECT_EQ(error_of([&] { output_of([&] { load_title(state, Vor_Config::title_file); }); }),
              R"(art\title.pcx: the pictures together pass the limit of 268435456 bytes)");
}

// The cursor comes last, and its frames are kept at the display's four bytes a pixel.
TEST_F(Pictures, TheCursorsFramesCountAmongThem) {
    Vor_Starter::write_installation("game");
    std::filesystem::current_path("game");
    // What was counted before the art is loaded must be taken off, to get what load_art adds by
    // itself.
    const std::int64_t fonts = state.pictures.kept;
    output_of([&] { load_art(state); });
    const std::int64_t starter = state.pictures.kept - fonts;
    ASSERT_THAT(state.cursor_animation.frames, Not(IsEmpty()));
    for (const Surface& frame : state.cursor_animation.frames)
        EXPECT_EQ(peek_pixel_format(peek_surface(frame).format).BytesPerPixel, 4);

    for (const auto& [over, error] :
         {std::pair{0, "no error"},
          {1,
           R"(art\Animations\Cursor\Cursor.flc: the pictures together pass the limit of 268435456 bytes)"}}) {
        // Loading again adds the same amount. With 0 over, the count ends exactly on the limit.
        // With 1 over, only the last picture passes it, and so the cursor is named.
        state.pictures.kept = Vor_Config::max_picture_bytes - starter + over;
        EXPECT_EQ(error_of([&] { output_of([&] { load_art(state); }); }), error);
    }
}

TEST(ClientStart, EachFailureSaysWhatFailed) {
    const ScratchFolder folder;
    // SDL's dummy driver needs no display. It has to be chosen before the client sets up its
    // video.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string log;
    // Returns the error and leaves the output in log, which the next start replaces.
    // in_full_screen therefore speaks of the latest start.
    const auto start = [&log](const char* mode) {
        std::string error;
        log = output_of([&] { error = error_of([=] { Vor_ClientMain::client_main({"", mode}, 1); }); });
        return error;
    };
    // By the screen that its log describes.
    const auto in_full_screen = [&log] {
        // If the log describes no screen, the inner search gives npos, the outer one then finds
        // nothing, and the answer is false.
        const std::size_t flags = log.find("flags=", log.find("screen = SDL_Surface"));
        // Skips the 6 characters of "flags=" and reads 10, a "0x" with eight hexadecimal digits.
        return flags != std::string::npos &&
               (std::stoul(log.substr(flags + 6, 10), nullptr, 16) & SDL_FULLSCREEN);
    };

    // The order matters: each start gets further than the one before, because the file it lacked
    // is supplied in between.
    EXPECT_THAT(start("1x"), StartsWith("cannot read the mode \"1x\""));
    EXPECT_THAT(start("1"), "the font LSANS.TTF is missing or damaged");
    EXPECT_FALSE(in_full_screen()) << "an odd number asks for a window";
    // SDL_ttf reads as far as the font's tables say.
    write_file("lsans.ttf", Vor_Starter::text_font());
    // Enlarging the file pads it with zeros to one byte over the limit. Below it is cut to the
    // limit itself, which is accepted.
    std::filesystem::resize_file("lsans.ttf", Vor_Config::max_font_file_size + 1);
    EXPECT_EQ(start("1"),
              "LSANS.TTF: the file of 16777217 bytes passes the limit of 16777216 bytes for the font");
    std::filesystem::resize_file("lsans.ttf", Vor_Config::max_font_file_size);
    // The console's font is refused as every other picture is.
    for (const auto& [file, fault] :
         {std::pair<std::string, std::string>{"no picture", "it begins as neither a PCX nor a PNG file"},
          {Vor_Starter::png_file({.size = {4097, 1}}),
           "its header gives a size of 4097x1 pixels, and the client takes 1 to 4096 a side"}}) {
        write_file("ConsoleFont.png", file);
        EXPECT_EQ(errors_of([&] { EXPECT_EQ(start("-1"), "file not found !"); }),
                  "ConsoleFont.png: " + fault + "\n");
    }
    // The last start was with -1, which is odd as well, though its remainder by 2 is -1 in C++ and
    // not 1.
    EXPECT_FALSE(in_full_screen());
    write_file("ConsoleFont.png", png_file(Vor_Starter::console_font()));
    EXPECT_EQ(start("2"), "file not found !");
    EXPECT_TRUE(in_full_screen());
}

} // namespace
