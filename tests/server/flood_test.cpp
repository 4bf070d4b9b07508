// What one player can make the server send to the others, hold for a client, or write on its console.
#include <climits>
#include <functional>

#include <fmt/core.h>

#include "data/grid.h"
#include "data/limits.h"
#include "data/protocol.h"
#include "data/rules.h"
#include "server/listings.h"
#include "server/world.h"
#include "server_fixture.h"
#include "widest_records.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;
using namespace Vor_Test;

constexpr int ten_seconds = 10'000 / tick_ms;

std::string repeated(std::string_view line, int count) {
    std::string text;
    for (int times = 0; times < count; ++times) text += line;
    return text;
}

std::size_t bytes_of(const Lines& lines) {
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size() + 2;
    return bytes;
}

Lines lines_of(const Vor_Server::Listing& listing) {
    Lines lines;
    for (int index = 0; index < listing.count; ++index) lines.push_back(listing.line(index));
    return lines;
}

TEST(Limits, TheWidestLinesOfUnitsAndCitiesAreAsLongAsTheLimitsSay) {
    EXPECT_EQ(Vor_Server::unit_line(widest_unit(INT_MIN)) + "\r\n", longest_unit_line);
    EXPECT_EQ(Vor_Server::city_line(widest_city(INT_MIN)).size() + 2, longest_city_line);
}

using TurnEnd = TwoPlayers;

// A resynchronising client asks for the units, and for the cities after the last "request_end", each time in
// the tick in which a turn at the limits ends.
TEST_F(TurnEnd, AClientWhoAsksForEveryUnitAndCityAsATurnEndsAtTheLimitsStaysAndGetsBothAnswersWhole) {
    make_small_world(state, {512, 256});
    fill_to_the_limits(state);
    // He would read nothing, and so be dropped as a second turn's end joined the first.
    bert.close();
    tick_for(bert);

    for (const std::string_view kind : {"unit", "city"}) {
        // An answer that waits for the share of costly commands would miss the turn's end.
        while (!state.costly.is_full()) tick();
        state.started = true;
        state.clock = tick_ms;
        order(anna, fmt::format("{} ?", kind));
        state.started = false;
        ASSERT_FALSE(is_free_slot(state.players[0])) << kind;

        Lines heard;
        while (heard.empty() || heard.back() != "request_end") {
            std::ranges::move(anna.lines_within(4 << 20), std::back_inserter(heard));
            tick();
            ASSERT_FALSE(is_free_slot(state.players[0])) << kind;
        }
        Lines expected = lines_of(Vor_Server::list_units(state));
        std::ranges::move(lines_of(Vor_Server::list_cities(state)), std::back_inserter(expected));
        expected.push_back(fmt::format("start {}", state.game.turn));
        expected.push_back(fmt::format("countdown {}", initial_countdown));
        std::ranges::move(
            lines_of(kind == "unit" ? Vor_Server::list_units(state) : Vor_Server::list_cities(state)),
            std::back_inserter(expected));
        expected.emplace_back("request_end");
        ASSERT_EQ(heard.size(), expected.size()) << kind;
        EXPECT_TRUE(heard == expected) << kind;
    }
}

// Each flood is one line again and again, nearly as much as the server reads in ten seconds, so that a quiet
// while follows.
struct Flood {
    const char* what;
    std::string line;

    std::string lines() const {
        return repeated(line, static_cast<int>(ten_seconds * read_size / line.size()));
    }
};

// A started game in which anna, whose name is as long as a name may be, floods, and bert only listens.
struct FloodedGame : ServedGame {
    FloodedGame() {
        state.players[0].name = std::string(max_name_length, 'a');
        state.started = true;
        state.clock = 1'000'000;
        anna.heard();
        bert.heard();
    }

    std::string ticks_for_ten_seconds() {
        std::string console;
        for (int ticks = 0; ticks < ten_seconds; ++ticks) console += tick();
        return console;
    }

    ScratchFolder folder;
    Guest anna = join();
    Guest bert = join();
};

TEST(Floods, OneSlotSendsABystanderAtMost48KiBOfItsWordsInTenSeconds) {
    const Flood floods[] = {
        {"short chat", "say x\n"},
        {"long chat", "say " + std::string(8100, 'x') + "\n"},
        {"names", "username \"" + std::string(max_name_length, 'b') + "\"\n"},
        {"races", "userrace 1\n"},
    };
    for (const Flood& flood : floods) {
        FloodedGame game;
        game.anna.send(flood.lines());
        const std::string console = game.ticks_for_ten_seconds();
        const Lines heard = game.bert.heard();
        EXPECT_LE(bytes_of(heard), 48U << 10) << flood.what;
        EXPECT_GE(heard.size(), 2U) << flood.what;
        EXPECT_THAT(console, MatchesRegex("(player 0 sent [0-9]+ more lines for every player, which were "
                                          "dropped\n)+"))
            << flood.what;
    }
}

// What anna orders, again and again, once the units that the orders need stand on a map of 16,384 tiles. Each
// would send bert some 150 KiB or more in ten seconds.
struct OrderFlood {
    const char* what;
    std::size_t longest; // what one order sends at most
    std::function<std::string(ServerState&)> orders;
};

TEST(Floods, OneSlotsOrdersSendABystanderAtMost48KiBInTenSeconds) {
    const auto each_unit = [](ServerState& state, int count, int proto, std::string_view order) {
        std::string orders;
        for (int index = 0; index < count; ++index) {
            const Vor_Base::Point position = tile_position(state.map_size(), index);
            const int id = Vor_Server::state_add_unit(state, 0, proto, position).id;
            orders += fmt::format(fmt::runtime(order), id);
        }
        return orders;
    };
    const OrderFlood floods[] = {
        {"roads", 64, [&](ServerState& state) { return each_unit(state, 4000, 1, "build_road {}\n"); }},
        {"cities", longest_city_line + 64,
         [&](ServerState& state) {
             return each_unit(state, 400, 0,
                              "build_city {} \"" + std::string(max_name_length, '\xff') + "\"\n");
         }},
        {"moves", 32,
         [](ServerState& state) {
             state.protos[fighter_proto].movement = 1'000'000;
             Vor_Server::state_add_unit(state, 0, fighter_proto, {2, 2});
             return repeated("move 1 \"e\"\nmove 1 \"w\"\n", 3000);
         }},
        {"fights", 256,
         [](ServerState& state) {
             std::string moves;
             for (int count = 0; count < 4000; ++count) {
                 Vor_Server::state_add_unit(state, 1, fighter_proto, {4, 2});
                 const int id = Vor_Server::state_add_unit(state, 0, fighter_proto, {2, 2}).id;
                 moves += fmt::format("move {} \"e\"\n", id);
             }
             return moves;
         }},
    };
    for (const OrderFlood& flood : floods) {
        FloodedGame game;
        make_small_world(game.state, {256, 128});
        game.anna.send(flood.orders(game.state));
        const std::string console = game.ticks_for_ten_seconds();
        const Lines heard = game.bert.heard();
        EXPECT_LE(bytes_of(heard), 48U << 10) << flood.what;
        // All that the allowance holds and pays back, what its last order took beyond, and the countdown.
        const std::size_t countdown = 10 * std::string_view("countdown 1000000\r\n").size();
        EXPECT_LE(bytes_of(heard),
                  max_to_all_bytes + 10 * to_all_bytes_per_second + flood.longest + countdown)
            << flood.what;
        EXPECT_GE(bytes_of(heard), max_to_all_bytes + 9 * to_all_bytes_per_second) << flood.what;
        EXPECT_THAT(console, HasSubstr("player 0 sent ")) << flood.what;
    }
}

TEST(Floods, WordsWithinTheAllowanceGoOutAsTheyWould) {
    FloodedGame game;
    game.order(game.anna, "username \"anna\"");
    game.order(game.anna, "userrace 2");
    game.order(game.anna, "say hello");
    EXPECT_THAT(game.bert.heard(),
                ElementsAre(R"(player 0 player id=0 name="anna" race=0 capitale=-1)",
                            R"(player 0 player id=0 name="anna" race=2 capitale=-1)", "say anna > hello"));
}

// And once the flood is over, the slot's allowance is saved up again.
TEST(Floods, OneSlotAddsLessThan24KiBToTheConsoleInTenSecondsWhateverItSends) {
    const Flood floods[] = {
        {"short bad lines", "x\n"},
        {"bad lines", std::string(1000, 'y') + "\n"},
        {"long bad lines", std::string(7000, '\x1b') + "\n"},
        {"names that are not plain", "save \".\"\n"},
        {"empty names", "load \"\"\n"},
        {"missing files", "load \"a\"\n"},
        {"long names", "save \"" + std::string(7000, 'x') + "\"\n"},
        {"chat", "say x\n"},
    };
    for (const Flood& flood : floods) {
        FloodedGame game;
        game.anna.send(flood.lines());
        EXPECT_LT(game.ticks_for_ten_seconds().size(), 24U << 10) << flood.what;
        game.ticks_for_ten_seconds();
        EXPECT_THAT(game.order(game.anna, "x"), StartsWith("cmd = \"x\\r\\n\"")) << flood.what;
    }
}

// The first saves under new names write their files, and the others are refused.
TEST(Floods, SavesPastTheAllowanceOfNamesAddLessThan24KiBToTheConsole) {
    FloodedGame game;
    std::string saves;
    for (int count = 0; count < 3000; ++count) saves += fmt::format("save \"s{}\"\n", count);
    game.anna.send(saves);
    const std::string console = game.ticks_for_ten_seconds();
    EXPECT_THAT(console, HasSubstr("saving s15 ... done.\n"));
    EXPECT_LT(console.size(), 24U << 10);
}

// Each of anna's units attacks one of bert's, and every fight would take some 1.3 KiB.
TEST(Floods, FightsAddLessThan24KiBToTheConsoleInTenSeconds) {
    FloodedGame game;
    constexpr int fighters = 2000;
    std::string moves;
    for (int count = 0; count < fighters; ++count) {
        const int id = Vor_Server::state_add_unit(game.state, 0, fighter_proto, {2, 2}).id;
        moves += fmt::format("move {} \"e\"\n", id);
    }
    for (int count = 0; count < fighters; ++count)
        Vor_Server::state_add_unit(game.state, 1, fighter_proto, {4, 2});
    game.anna.send(moves);
    const std::string console = game.ticks_for_ten_seconds();
    EXPECT_THAT(console, StartsWith("combat_round\n"));
    EXPECT_LT(console.size(), 24U << 10);
}

// A peer that comes back each time to the same slot finds the allowance as it left it.
TEST(Floods, ComingBackIsNoFreshStartForTheConsole) {
    FloodedGame game;
    std::string console;
    for (int ticks = 0; ticks < ten_seconds; ticks += 3) {
        game.anna.send(std::string(400, 'y') + "\n");
        console += game.tick_for(game.anna);
        game.anna.close();
        console += game.tick_for(game.anna);
        game.anna = game.join();
    }
    EXPECT_LT(console.size(), 24U << 10);
}

} // namespace
