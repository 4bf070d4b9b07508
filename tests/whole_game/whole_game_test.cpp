// The real server and two real clients play the starter content, by keys and clicks.
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "base/fatal.h"
#include "client/render/boxes.h"
#include "client/render/projection.h"
#include "data/grid.h"
#include "data/rules.h"
#include "desk.h"
#include "starter/island.h"
#include "starter/rules.h"
#include "tests/support/peer.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Render;
using namespace Vor_Test;

// A pixel of paper in each of the boxes, and in none that is smaller.
constexpr Point in_any_box{512, 371};
constexpr Point in_banner{512, 345};
constexpr Point in_prompt{414, 362};
constexpr Point in_lobby{364, 301};
constexpr Point in_help{512, 286};

// Used both as the entry's place in the production panel and as the build_id that the server
// reports, so the two numbers have to agree.
constexpr int fletcher_proto = 3;

// Holds the server, the scratch folder and the onlooker for one game, with the steps that a player
// takes in it. A step acts through a desk and then waits for proof on the screen, in a log or in
// the server's answers. start_server comes first, since it moves into the game folder where the
// desks are then made. The steps that use expect_known need the onlooker to be connected.
class WholeGame : public Test {
protected:
    // Making a Player starts its X server and client at once. The name stands before the desk
    // because the desk is initialised from it.
    struct Player {
        int slot;
        std::string name;
        Desk desk{name};

        // Unit ids run in threes by slot: slot 0 has founder 1 and builder 2, slot 1 has founder 4
        // and builder 5.
        int founder() const { return 3 * slot + 1; }
        int builder() const { return 3 * slot + 2; }
        int race() const { return slot + 2; }
    };

    void start_server() {
        Process starter({STARTER_PROGRAM, "game"}, folder.path() / "starter.log");
        ASSERT_EQ(starter.exit_status(), 0) << starter.output();
        std::filesystem::current_path("game");

        // The server gets no DISPLAY. Waiting for its address line keeps the clients from
        // connecting before it listens.
        server.emplace(std::vector<std::string>{"env", "-u", "DISPLAY", SERVER_PROGRAM}, "server.log");
        ASSERT_TRUE(server->prints("server addr = ipaddress 0.0.0.0:1977\n")) << server->output();
    }

    void join(Player& player) {
        Desk& desk = player.desk;
        // Parks the pointer away from the pixels probed below, because it is drawn into the
        // picture.
        desk.point_at({900, 600});
        desk.await_color(in_banner, color::paper);
        desk.press("Return");
        desk.await_color(in_banner, color::paper, false);
        desk.await_color(in_prompt, color::paper);
        desk.press("Return");

        ASSERT_TRUE(desk.client().prints("downloading map (city)")) << "is port 1977 taken?\n"
                                                                    << server->output();
        desk.await_color(in_prompt, color::paper);
        // Clears up to six characters already in the prompt; the carriage return after the name
        // then enters it.
        desk.press("BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
        desk.type(player.name + '\r');
        // Panel entries count from 0 and races here from 1, so slot 0 with race 2 picks entry 1.
        desk.choose({200, 100}, player.race() - 1);
        desk.await_color(in_lobby, color::paper);
        EXPECT_THAT(desk.text_at({0, 13}), StartsWith(fmt::format("identified as player {}", player.slot)));
    }

    // A third connection, made after the start, which has no units and only asks.
    void expect_known(const std::string& kind, const std::string& pattern) {
        // Kept outside the lambda so that the last answer can be shown on failure. Each try reads
        // up to request_end, so one answer does not run into the next. The pattern has to match
        // within a single line, with its fields in the server's order.
        Lines answer;
        const bool known = eventually([&] {
            onlooker->send(kind + " ?\r\n");
            answer = onlooker->lines_until("request_end");
            return Value(answer, Contains(ContainsRegex(pattern)));
        });
        if (!known) fatal("no {} is like {}: {}", kind, pattern, PrintToString(answer));
    }

    // A new turn changes the selection, so nothing is begun shortly before one.
    static void select(const Player& player, int unit) {
        // While this pixel is teal the turn is nearly over, so the selection waits until it is
        // some other colour.
        constexpr Point late_in_the_turn{905 + 70, 30};
        player.desk.await_color(late_in_the_turn, color::teal, false);
        player.desk.select_unit(unit);
    }

    void found_city(const Player& player) {
        select(player, player.founder());
        player.desk.press("b");
        player.desk.await_color(in_prompt, color::paper);
        player.desk.press("Return");
        // Return accepts the name already in the prompt, which is expected to be the first in the
        // list of the player's people.
        const std::string name = Vor_Starter::peoples()[player.race()].cities[0];
        expect_known("city", fmt::format("name=\"{}\" .* owner={} ", name, player.slot));
    }

    // Two units are left on the city's tile, so "City Build" is the fifth entry.
    void choose_production(const Player& player) {
        select(player, player.builder());
        player.desk.click(screen_centre, 3);
        // The second panel opens relative to the click on the first, so its corner is worked out
        // from the pointer position that choose returns.
        const Point pointer = player.desk.choose(screen_centre, 4);
        player.desk.choose(pointer - Point{50, 50}, fletcher_proto);
        expect_known("city", fmt::format("owner={} .* build_id={} ", player.slot, fletcher_proto));
    }

    void move_and_build_road(const Player& player) {
        const Vor_Starter::Island island = Vor_Starter::make_island();
        // The start places are offset by one from the slots: slot 0 begins at starts[1].
        const Point home = island.starts[player.slot + 1];
        const bool north_is_land = !is_water(island.tiles[wrap_tile_index(island.size, home + step::n)]);
        const Point goal = home + (north_is_land ? step::n : step::s);

        select(player, player.builder());
        // The keys must match the goal chosen above: Up goes north and KP_2 south, and r then
        // orders the road on the tile reached.
        player.desk.press(north_is_land ? "Up r" : "KP_2 r");
        expect_known("unit", fmt::format("id={} .* x={} y={} ", player.builder(), goal.x, goal.y));
        // The blank after the index keeps tile 12 from matching tile 123.
        expect_known("tile", fmt::format("^tile {} .* overlays=1 ", wrap_tile_index(island.size, goal)));
    }

    static void use_help_and_menu(Player& player) {
        Desk& desk = player.desk;
        desk.press("F1");
        desk.await_color(in_help, color::paper);
        desk.press("space");
        desk.await_color(in_help, color::paper, false);

        desk.press("F2");
        desk.choose({200, 50}, 1);
        // The count covers the whole log. The first download was printed on joining, so the second
        // proves that this menu entry loaded the map again.
        EXPECT_TRUE(desk.client().prints("downloading map (city)", 2));
        desk.await_color(in_any_box, color::paper, false);

        constexpr Point far_away{100, 600};
        // Black has to be seen first, or the last wait could pass without the menu entry having
        // done anything.
        desk.await_color(far_away, color::black);
        desk.press("F2");
        desk.choose({200, 50}, 3);
        desk.await_color(far_away, color::black, false);
    }

    // The tile under the centre of the screen, as the tile panel's terrain report gives it: "(x,y) : tile".
    static Point tile_in_view(Player& player) {
        constexpr std::string_view report_end = ") : tile ";
        const auto reports = [&] { return split_lines(player.desk.client().output(), report_end); };
        const std::size_t before = reports().size();
        player.desk.click(screen_centre, 3);
        player.desk.choose(screen_centre, 0);
        if (!eventually([&] { return reports().size() > before; })) fatal("no terrain report");
        const std::vector<std::string> parts = reports();
        // The log is cut at each report_end, so the part before the last one ends with the newest
        // position. From "(12,7" the text after the bracket is "12,7"; stoi stops at the comma and
        // gives 12, and the second call gives 7.
        const std::string& last = parts[parts.size() - 2];
        const std::string position = last.substr(last.rfind('(') + 1);
        return {std::stoi(position), std::stoi(position.substr(position.find(',') + 1))};
    }

    // The pointer rests in the band along the right edge, which scrolls slowly, until the view has moved to
    // the next tile. That takes F3 first, which holds the pointer in the window. A new turn moves the view to
    // the selected unit, and then the view is measured again from there.
    static void scroll_to_the_east(Player& player) {
        const auto turns_begun = [&] {
            return split_lines(player.desk.client().output(), "start turn ").size();
        };
        player.desk.press("F3");
        // The split log has at least one part by now, so 0 differs from the first count and the
        // first pass measures home.
        std::size_t turns = 0;
        Point home;
        Point now;
        eventually([&] {
            if (turns != turns_begun()) {
                // The count is stored before home is measured, so a turn that begins during the
                // measurement makes the final check fail, and home is taken again.
                turns = turns_begun();
                home = tile_in_view(player);
            }
            player.desk.point_at({screen_width - 20, 600});
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            // This also moves the pointer to the centre, out of the scrolling band.
            now = tile_in_view(player);
            return now != home && turns == turns_begun();
        });
        player.desk.press("F3");
        // Neighbours in a row are two apart in x: from (10,4) the next tile to the east is (12,4).
        EXPECT_EQ(now, (home + Point{2, 0}))
            << fmt::format("from ({}, {}) to ({}, {})", home.x, home.y, now.x, now.y);
    }

    static void expect_orderly_end(Process& program) {
        // The exit status comes first because it waits for the end; only then is the log complete
        // enough to check its last line.
        EXPECT_EQ(program.exit_status(), 0) << program.output();
        EXPECT_THAT(program.output(), EndsWith("exitting ..\n"));
    }

    // Members are destroyed in reverse order, so the server is stopped before the folder goes.
    ScratchFolder folder;
    std::optional<Process> server;
    std::optional<Peer> onlooker;
};

TEST_F(WholeGame, TwoPlayersPlayATurnAndLeave) {
    // Has to come before start_server, whose own server would accept the connection.
    ASSERT_NE(error_of([] { Peer::connect_to(server_port); }), "no error")
        << "port 1977 is taken: stop the server that is running, and try again";
    // A failed ASSERT only returns from the helper it stands in, so this wrapper is what ends the
    // test.
    ASSERT_NO_FATAL_FAILURE(start_server());
    Player anna{0, "anna"};
    Player bert{1, "bert"};
    // Joining one after the other gives anna slot 0 and bert slot 1, on which the unit ids and
    // races depend.
    ASSERT_NO_FATAL_FAILURE(join(anna));
    ASSERT_NO_FATAL_FAILURE(join(bert));

    anna.desk.click({511, 451});
    ASSERT_TRUE(server->prints("start game !\n"));
    onlooker = Peer::connect_to(server_port);

    for (Player* player : {&anna, &bert}) {
        expect_known("player", fmt::format("name=\"{}\" race={} ", player->name, player->race()));
        found_city(*player);
        choose_production(*player);
        move_and_build_road(*player);
        player->desk.type("\rgood luck\r ");
    }
    // A second loop, because each client must show both messages, and bert's is sent only at the
    // end of the first.
    for (Player* player : {&anna, &bert}) {
        EXPECT_TRUE(player->desk.client().prints("anna > good luck\n"));
        EXPECT_TRUE(player->desk.client().prints("bert > good luck\n"));
        use_help_and_menu(*player);
    }
    scroll_to_the_east(anna);
    for (Player* player : {&anna, &bert}) {
        // Turn 0 does not match, so the shields are asked for only after a turn has passed.
        EXPECT_TRUE(
            eventually([&] { return Value(player->desk.status_line(), ContainsRegex("turn [1-9]")); }));
        expect_known("city", fmt::format("owner={} shield=5 ", player->slot));
    }

    // One client leaves by key and the other by signal, and both must end the same way. The
    // onlooker is still connected, so the two disconnections in the server's log are those of the
    // players.
    anna.desk.press("Escape");
    expect_orderly_end(anna.desk.client());
    bert.desk.client().signal(SIGTERM);
    expect_orderly_end(bert.desk.client());
    EXPECT_TRUE(server->prints("disconnected from", 2));
    server->signal(SIGTERM);
    expect_orderly_end(*server);
}

// The starter content with 20,000 more unit folders, which share one INI file, takes some seconds to start.
TEST(LongStart, IsLeftByEscapeOrSigtermWhileTheUnitFoldersAreScanned) {
    const ScratchFolder folder;
    Process starter({STARTER_PROGRAM, "game"}, folder.path() / "starter.log");
    ASSERT_EQ(starter.exit_status(), 0) << starter.output();
    std::filesystem::current_path("game");
    const std::filesystem::path units = "art/units";
    for (int drill = 0; drill < 20'000; ++drill) {
        const std::string name = fmt::format("Drill{:05}", drill);
        std::filesystem::create_directory(units / name);
        // The INI file has to bear its folder's name, as in Drill00007/Drill00007.ini. Hard links
        // give each folder one without copying the contents.
        std::filesystem::create_hard_link(units / "Wagoner/Wagoner.ini", units / name / (name + ".ini"));
    }

    const std::pair<std::string, std::function<void(Desk&)>> ways[] = {
        {"escape",
         [](Desk& desk) {
             // No window manager runs on this display, so keys go to the window under the pointer.
             desk.point_at(screen_centre);
             desk.press("Escape");
         }},
        {"sigterm", [](Desk& desk) { desk.client().signal(SIGTERM); }},
    };
    for (const auto& [way, leave] : ways) {
        Desk desk(way);
        // Shows that the scan has reached the added folders, so the client is asked to leave in
        // the middle of it.
        ASSERT_TRUE(desk.client().prints("scanning unit : Drill")) << desk.client().output();
        leave(desk);
        EXPECT_EQ(desk.client().exit_status(), 0) << way;
        const std::string output = desk.client().output();
        EXPECT_TRUE(output.ends_with("exitting ..\n")) << way;
        EXPECT_EQ(output.find("CIV3PTW"), std::string::npos) << way << ": the scan ran to its end";
    }
}

} // namespace
