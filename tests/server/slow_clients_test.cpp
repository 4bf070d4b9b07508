#include <climits>
#include <thread>

#include <fmt/format.h>

#include "data/limits.h"
#include "data/protocol.h"
#include "server/connections.h"
#include "server/listings.h"
#include "server/requests.h"
#include "server/scenario.h"
#include "server/turn.h"
#include "server_fixture.h"
#include "tests/support/game_files.h"
#include "widest_records.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;
using namespace Vor_Server;
using namespace Vor_Test;

// Anna's slot let go, for this reason.
std::string anna_dropped(std::string_view why) {
    return fmt::format("disconnected from : ipaddress 127.0.0.1:[0-9]+ \\(player 0\\) : {}\n", why);
}

class SlowClients : public TwoPlayers {
protected:
    // The largest map, with every field at its widest, gives the longest answer that there can be.
    SlowClients() {
        make_small_world(state, {512, 256});
        for (Tile& tile : state.tiles) {
            tile = {.file = 255,
                    .river = 255,
                    .resource = INT_MIN,
                    .image = 255,
                    .overlays = 255,
                    .terrain = 255,
                    .bonuses = 255,
                    .extra = 255,
                    .explored = ~Mask{},
                    .fow = ~Mask{}};
        }
    }

    const Backlog& annas_backlog() const { return state.players[0].backlog; }
};

TEST_F(SlowClients, OneWhoNeverReadsIsDroppedOnceTheBacklogPassesTheLimitAndGetsNothingMore) {
    fill_to_the_limits(state);
    anna.send("tile_packed ?\ncity ?\ncity ?\ncity ?\nsay still here\n");
    bert.send("ping\n");
    tick_for({&anna, &bert});
    EXPECT_THAT(bert.lines_until("pong"), ElementsAre("pong"));

    // The later answers wait for the share of costly commands, and no more than that.
    std::string console;
    for (int ticks = 0; ticks < 100 && !is_free_slot(state.players[0]); ++ticks) console += tick();
    EXPECT_THAT(console, MatchesRegex(anna_dropped("the backlog past its limit")));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    EXPECT_THAT(bert.heard(), Not(Contains(HasSubstr("still here"))));

    // What the system had taken before the drop still arrives; nothing after it does.
    tick();
    EXPECT_THAT(anna.lines_until("never"), Each(AnyOf(StartsWith("city "), StartsWith("t "))));
    EXPECT_TRUE(anna.closed());
}

// A turn's end at the limits and the longest answer, in the same tick, are the most that a client who keeps
// the rules can be owed. The storage that holds them grows no further than the limit.
TEST_F(SlowClients, OneWhoReadsNothingIsOwedTheMostThatTheRulesAllowInNoMoreStorageThanTheLimit) {
    fill_to_the_limits(state);
    anna.send("city ?\n");
    end_of_turn(state);
    tick_for(anna);
    EXPECT_FALSE(is_free_slot(state.players[0]));
    EXPECT_GT(annas_backlog().size(), max_client_backlog - (8 << 20));
    EXPECT_LE(annas_backlog().storage(), max_client_backlog);
}

// Nothing goes to the socket between these lines. The limit counts the storage of the blocks, which is a
// little more than their bytes.
TEST_F(SlowClients, OneOwedTheWidestTurnsEndTheLongestAnswerAndABusyTickStaysAndIsDroppedJustPastThem) {
    fill_to_the_limits(state);
    send_table_to_all(state, list_units(state));
    send_table_to_all(state, list_cities(state));
    send_line(state, 0, "start -2147483648");
    answer_request(state, 0, list_cities(state));
    ASSERT_EQ(annas_backlog().size(), longest_turn_end + longest_answer);

    const std::string line(1022, 'x');
    std::size_t owed = 0;
    std::string console;
    while (!is_free_slot(state.players[0])) {
        owed = annas_backlog().size();
        console += output_of([&] { send_line(state, 0, line); });
    }
    EXPECT_GE(owed, longest_turn_end + longest_answer + (64 << 10));
    EXPECT_LT(owed, max_client_backlog);
    EXPECT_THAT(console, MatchesRegex(anna_dropped("the backlog past its limit")));
}

TEST_F(SlowClients, OneWhoStopsReadingIsDroppedAfterTenSecondsOfTicksAndNotBefore) {
    order(anna, "tile ?");
    // The system's buffers take a share at first, and a busy system may find room for a little more later:
    // what counts is the run of ticks in which nothing more reached the client's machine.
    int stalled = 0;
    std::string console;
    for (int ticks = 0; ticks < 100 * max_stalled_ticks; ++ticks) {
        const std::size_t arrived = anna.unread();
        console = tick();
        if (is_free_slot(state.players[0])) break;
        ASSERT_EQ(console, "");
        stalled = anna.unread() == arrived ? stalled + 1 : 0;
    }
    // Its machine may acknowledge the last bytes that arrived a tick after them.
    EXPECT_THAT(stalled, AnyOf(max_stalled_ticks - 1, max_stalled_ticks));
    EXPECT_THAT(console, MatchesRegex(anna_dropped("nothing taken for ten seconds")));
    EXPECT_THAT(order(bert, "ping"), IsEmpty());
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
}

// One who reads 64 KiB a tick, and one who takes so long over two answers at the limits that they wait in its
// backlog for far longer than a backlog keeps storage that nothing needs.
TEST_F(SlowClients, ASlowReaderGetsTheLongestAnswersWholeOverManyTicksAndStays) {
    fill_to_the_limits(state);
    struct Reader {
        std::string_view request;
        Vor_Server::Listing expected;
        int answers;
        std::size_t read_each_tick;
    };
    const Reader readers[] = {{"tile ?", list_tiles(state), 1, 64 << 10},
                              {"city ?", list_cities(state), 2, 8 << 10}};
    for (const auto& [request, expected, answers, read_each_tick] : readers) {
        for (int times = 0; times < answers; ++times) anna.send(fmt::format("{}\n", request));
        Lines answer;
        int ticks = 1;
        for (; ticks < 100'000 && std::ranges::count(answer, "request_end") < answers; ++ticks) {
            std::ranges::move(anna.lines_within(read_each_tick), std::back_inserter(answer));
            tick();
            if (is_free_slot(state.players[0])) break;
        }
        EXPECT_GT(ticks, 20) << request;
        ASSERT_FALSE(is_free_slot(state.players[0])) << request;
        ASSERT_EQ(answer.size(), answers * (expected.count + 1)) << request;
        for (int index = 0; index < expected.count; ++index) {
            ASSERT_EQ(answer[index], expected.line(index));
            ASSERT_EQ(answer.end()[index - expected.count - 1], expected.line(index));
        }
    }
    EXPECT_EQ(list_tiles(state).line(max_tiles - 1) + "\r\n", longest_tile_line);
}

// A table for all is the end of a turn, and a client that it takes past the limit is dropped then, not at
// whatever line comes next.
TEST_F(SlowClients, OneWhomATableForAllTakesPastTheLimitIsDroppedThereAndTheOthersGetIt) {
    fill_to_the_limits(state);
    order(anna, "city ?");
    const Vor_Server::Listing cities = list_cities(state);
    output_of([&] { send_table_to_all(state, cities); });
    EXPECT_FALSE(is_free_slot(state.players[0]));
    bert.heard();

    EXPECT_THAT(output_of([&] { send_table_to_all(state, cities); }),
                MatchesRegex(anna_dropped("the backlog past its limit")));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    EXPECT_FALSE(is_free_slot(state.players[1]));
    EXPECT_THAT(bert.heard(), SizeIs(cities.count));
}

// What a backlog owes is what has still to go to the client's system, wherever the socket stops taking: after
// each tick the client is given all that has gone, and no more.
TEST_F(SlowClients, ABacklogOwesWhatHasNotGoneToTheClientYetWhereverItsBlocksAreCut) {
    using namespace std::chrono_literals;
    fill_to_the_limits(state);
    const Listing units = list_units(state);
    std::size_t table = 0;
    for (int index = 0; index < units.count; ++index) table += units.line(index).size() + line_end.size();
    send_table_to_all(state, units);
    ASSERT_EQ(annas_backlog().size(), table);

    const std::size_t before = anna.bytes_received();
    const auto received = [&] { return anna.bytes_received() - before; };
    bool cut = false;
    for (int ticks = 0; annas_backlog().size() > 0 && ticks < 1000; ++ticks) {
        tick();
        cut = cut || annas_backlog().sent > 0;
        const std::size_t gone = table - annas_backlog().size();
        eventually(
            [&] {
                anna.lines_within(gone - std::min(gone, received()));
                return received() >= gone;
            },
            10s);
        anna.lines(20ms);
        ASSERT_EQ(received(), gone) << ticks;
    }
    EXPECT_TRUE(cut) << "the socket stopped taking inside a block";
    EXPECT_EQ(received(), table);
}

using Tables = TwoPlayers;

// A table goes in blocks wherever its bytes fall, and its last block goes however little it holds, so that
// the next line never runs into the table's last one: whole lines of 1 KiB fill the first block.
TEST_F(Tables, ATableForAllArrivesWholeAndEndedHoweverItsLastBlockIsCut) {
    constexpr std::size_t block = backlog_block_size;
    const std::string full_line(1024 - line_end.size(), 'x');
    for (const std::size_t last_block : {0, 1, 2, 3, 1024}) {
        Lines lines(block / 1024 - 1, full_line);
        lines.push_back(std::string(block - (lines.size() * 1024) - line_end.size() + last_block, 'y'));
        const Listing table{static_cast<int>(lines.size()), [&](int index) { return lines[index]; }};
        send_table_to_all(state, table);
        begin_turn(state);
        lines.push_back(fmt::format("start {}", state.game.turn));
        EXPECT_EQ(anna.heard(), lines) << last_block;
        EXPECT_EQ(bert.heard(), lines) << last_block;
    }
}

// The most races that a scenario may have, asked for as a turn ends at the limits.
TEST_F(SlowClients, OneWhoAsksForTheLongestRacesThatAScenarioMayGiveAsATurnEndsStays) {
    {
        ServerState loaded;
        write_file("a.bic", widest_rules(82));
        output_of([&] { load_scenario(loaded, "a.bic"); });
        state.races = std::move(loaded.races);
    }
    fill_to_the_limits(state);
    anna.send("race ?\n");
    end_of_turn(state);
    tick_for(anna);
    EXPECT_FALSE(is_free_slot(state.players[0]));

    const Lines heard = anna.heard();
    EXPECT_FALSE(is_free_slot(state.players[0]));
    const auto races =
        std::ranges::find_if(heard, [](const std::string& line) { return line.starts_with("race "); });
    ASSERT_EQ(heard.end() - races, 83);
    std::size_t answer = 0;
    for (auto line = races; line != heard.end(); ++line) answer += line->size() + line_end.size();
    EXPECT_EQ(answer, answer_size(list_races(state)));
}

// Nothing waits in a block that is not full but the first, partly gone, and the last.
TEST_F(SlowClients, ABacklogKeepsTheBlocksThatWaitAndGivesEachBackOnceItHasGone) {
    constexpr std::size_t block = backlog_block_size;
    order(anna, "tile ?");
    for (int ticks = 0; annas_backlog().size() > 0; ++ticks) {
        ASSERT_LT(annas_backlog().blocks.size() * block, annas_backlog().size() + 2 * block) << ticks;
        anna.lines_within(64 << 10);
        tick();
    }
    EXPECT_EQ(annas_backlog().storage(), 0U);
    EXPECT_FALSE(is_free_slot(state.players[0]));
}

// Short lines do not keep the storage of a long answer that has gone.
TEST_F(SlowClients, ABacklogGivesBackTheStorageOfALongAnswerWithinTwoTurnsWhileShortLinesGoOn) {
    order(anna, "tile ?");
    anna.heard();
    constexpr int two_turns = 2 * 30'000 / tick_ms;
    for (int ticks = 0; ticks <= two_turns; ticks += 10) {
        order(anna, "ping");
        for (int quiet = 1; quiet < 10; ++quiet) tick();
        ASSERT_THAT(anna.heard(), ElementsAre("pong"));
    }
    EXPECT_LE(annas_backlog().storage(), std::size_t{64} << 10);
}

TEST_F(SlowClients, AResetConnectionFreesItsSlotWhileItsAnswerWaits) {
    order(anna, "tile ?");
    ASSERT_GT(annas_backlog().size(), 0U);
    anna.reset();
    EXPECT_THAT(tick_for(anna), MatchesRegex(anna_dropped("left")));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    order(bert, "ping");
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
}

// A client whose small window is full and who reads nothing more: the rest of what it is owed waits in the
// server's system, and its machine still answers.
class ClosedWindow : public TwoPlayers {
protected:
    static constexpr int small_window = 4096;

    ClosedWindow() {
        for (int line = 0; line < 64; ++line) send_line(state, 2, std::string(1000, 'x'));
        tick();
        for (std::size_t arrived = SIZE_MAX; arrived != cara.unread();) {
            arrived = cara.unread();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const Backlog& caras_backlog() const { return state.players[2].backlog; }

    static std::string cara_dropped(std::string_view why) {
        return fmt::format("disconnected from : ipaddress 127.0.0.1:[0-9]+ \\(player 2\\) : {}\n", why);
    }

    Guest cara = join(small_window);
};

TEST_F(ClosedWindow,
       OneWhoseMachineTakesNothingIsDroppedForThatAfterTenSecondsOfTicksThoughTheSystemHoldsIt) {
    ASSERT_EQ(caras_backlog().size(), 0U);
    ASSERT_GT(Vor_Net::tcp_send_queue(cara.seat()).unsent, 0U);
    // The first tick sees what arrived after the last one looked.
    ASSERT_EQ(tick(), "");
    const int stalled = caras_backlog().stalled_ticks;
    ASSERT_LE(stalled, 2);
    for (int ticks = stalled; ticks < max_stalled_ticks; ++ticks) {
        ASSERT_EQ(tick(), "") << ticks;
        ASSERT_FALSE(is_free_slot(state.players[2])) << ticks;
    }
    EXPECT_THAT(tick(), MatchesRegex(cara_dropped("nothing taken for ten seconds")));
    EXPECT_TRUE(is_free_slot(state.players[2]));
    EXPECT_THAT(order(bert, "ping"), IsEmpty());
    EXPECT_THAT(bert.heard(), Contains("pong"));
}

// A machine out of reach answers nothing: the limit on silence is for it, and it is dropped for taking
// nothing only once it answers again.
TEST_F(ClosedWindow, OneWhoseMachineIsOutOfReachIsLeftToTheLimitOnSilence) {
    using namespace std::chrono_literals;
    std::chrono::milliseconds caras = silent_peer_limit;
    state.peer_silence = [&](const Vor_Net::Socket& socket) {
        return std::optional(socket.get() == state.players[2].socket.get() ? caras : 0ms);
    };
    for (int ticks = 0; ticks < 3 * max_stalled_ticks; ++ticks) ASSERT_EQ(tick(), "") << ticks;
    EXPECT_GT(caras_backlog().stalled_ticks, max_stalled_ticks);
    caras = 0ms;
    EXPECT_THAT(tick(), MatchesRegex(cara_dropped("nothing taken for ten seconds")));
}

// What its machine takes counts, however little. It opens its window again only once much of its buffer is
// free, so that one who reads a little less than what has arrived takes nothing as far as the server sees.
TEST_F(ClosedWindow, OneWhoReadsWhatHasArrivedEveryFewSecondsStays) {
    for (int line = 0; line < 1024; ++line) send_line(state, 2, std::string(1000, 'x'));
    for (int reads = 0; reads < 5; ++reads) {
        for (int ticks = 0; ticks < max_stalled_ticks - 5; ++ticks) ASSERT_EQ(tick(), "") << reads;
        const std::size_t held = Vor_Net::tcp_send_queue(cara.seat()).unacknowledged;
        EXPECT_THAT(cara.lines_within(cara.unread()), Not(IsEmpty())) << reads;
        // Its machine acknowledges what comes in after a while of its own, which the ticks here do not wait.
        EXPECT_TRUE(eventually([&] { return Vor_Net::tcp_send_queue(cara.seat()).unacknowledged < held; }))
            << reads;
    }
    EXPECT_GT(caras_backlog().size() + Vor_Net::tcp_send_queue(cara.seat()).unacknowledged, 0U);
    EXPECT_FALSE(is_free_slot(state.players[2]));
}

using SilentClients = TwoPlayers;

// On loopback a peer's system answers at once, so a short limit stands for the real one.
TEST_F(SilentClients, OneWhoseMachineShowsNoSignOfLifeForTheLimitIsDroppedAndGetsNothingMore) {
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(300ms);
    order(bert, "ping");
    send_line(state, 0, "say anything");

    EXPECT_THAT(output_of([&] { drop_silent_clients(state, 250ms); }), MatchesRegex(anna_dropped("silent")));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    EXPECT_FALSE(is_free_slot(state.players[1]));
    tick();
    EXPECT_THAT(anna.lines_until("never"), IsEmpty());
    EXPECT_TRUE(anna.closed());
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
}

// The system gives up on a connection whose peer has been silent for the limit, as the tick does; whichever
// comes first, the console says that the client was lost.
TEST_F(SilentClients, AConnectionThatEndsAfterTheLimitOnSilenceWasLostNotLeft) {
    using namespace std::chrono_literals;
    state.peer_silence = [&](const Vor_Net::Socket& socket) {
        return std::optional(socket.get() == state.players[0].socket.get() ? silent_peer_limit
                                                                           : silent_peer_limit - 1ms);
    };
    bert.close();
    EXPECT_THAT(tick_for(bert), HasSubstr("(player 1) : left\n"));
    anna.reset();
    EXPECT_THAT(tick_for(anna), MatchesRegex(anna_dropped("silent")));
}

// The tick gives up at the limit that the probes leave, not at the first probe and not later.
TEST_F(SilentClients, TheTickDropsOneWhoseMachineIsSilentPastTheLimitAndNoSooner) {
    using namespace std::chrono_literals;
    std::chrono::milliseconds annas{};
    state.peer_silence = [&](const Vor_Net::Socket& socket) {
        return std::optional(socket.get() == state.players[0].socket.get() ? annas : 0ms);
    };
    const std::chrono::milliseconds kept[] = {keepalive_idle + 1ms, silent_peer_limit - 1ms,
                                              silent_peer_limit};
    for (const std::chrono::milliseconds silence : kept) {
        annas = silence;
        EXPECT_EQ(tick(), "") << silence.count();
        EXPECT_FALSE(is_free_slot(state.players[0])) << silence.count();
    }
    annas = silent_peer_limit + 1ms;
    EXPECT_THAT(tick(), MatchesRegex(anna_dropped("silent")));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    EXPECT_FALSE(is_free_slot(state.players[1]));
}

} // namespace
