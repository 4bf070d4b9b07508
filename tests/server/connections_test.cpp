/*
 * Tests how clients join, leave and misbehave, and how the server takes its leave of them as it
 * stops, over real sockets on this machine. The server moves when a test drives it, by join, tick,
 * tick_for or order, and the last three return what the console printed meanwhile. What a client
 * was sent is read at its own end with heard, or with lines_until, which is given a line that
 * never comes so as to read until the connection ends. What a client sends between two ticks
 * therefore waits for the next one.
 */
#include <thread>

#include "data/limits.h"
#include "server/connections.h"
#include "server/network_step.h"
#include "server_fixture.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Data_Server;
using namespace Vor_Server;
using namespace Vor_Test;

long count_of(std::string_view text, std::string_view part) {
    long count = 0;
    // Moves on by one character and not by the length of the part, so overlapping finds count too:
    // "aa" is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(Joining, TheFirstPlayerIsTheMasterAndTheNinthIsRefused) {
    ServedGame game;
    std::vector<Guest> peers;
    peers.push_back(game.join());
    peers.push_back(game.join());
    const std::string second = R"(player 1 player id=1 name="unknow" race=0 capitale=-1)";
    // The newcomer's record goes to those already there as well as to himself, but he is not sent
    // theirs: player 1 hears nothing of player 0.
    EXPECT_THAT(peers[0].heard(), ElementsAre("welcome to server !", "userid 0",
                                              StartsWith("player 0 player id=0"), "master 0", second));
    EXPECT_THAT(peers[1].heard(), ElementsAre("welcome to server !", "userid 1", second));

    while (peers.size() < 9) peers.push_back(game.join());
    // Slots 0 to 7 are taken by now, so the ninth peer gets this one line, without a welcome or a
    // userid, and is cut off.
    EXPECT_THAT(peers[8].lines_until("never"), ElementsAre("server full"));
    EXPECT_TRUE(peers[8].closed());

    EXPECT_THAT(output_of([&] { close_all_sockets(game.state, goodbye_limit); }),
                ContainsRegex("\\(player 7\\) : the server stopping\n$"));
    EXPECT_EQ(peers[7].lines_until("never").back(), "bye bye");
}

// Connections made and dropped as fast as they come: the server takes one a tick, and each writes no more
// than the line of its accepting and the line of its leaving, which says why.
TEST(Joining, AFloodOfConnectionsIsAcceptedOneATickWithALineEachAsItComesAndAsItGoes) {
    ServedGame game;
    // As many as the system holds for the server to accept.
    constexpr int crowd_size = 5;
    std::vector<Peer> crowd;
    crowd.reserve(crowd_size);
    for (int count = 0; count < crowd_size; ++count) crowd.push_back(Peer::connect_to(game.port));
    // All of them have hung up before the first tick, so the server accepts connections whose
    // other end is already gone.
    crowd.clear();
    std::string console;
    for (int ticks = 0; ticks < 2 * crowd_size; ++ticks) {
        const std::string lines = game.tick();
        EXPECT_LE(count_of(lines, "myaccept : "), 1) << lines;
        console += lines;
    }
    EXPECT_EQ(count_of(console, "myaccept : "), crowd_size);
    // Five lines of accepting and five of leaving make ten, so any further line on the console
    // would fail here.
    EXPECT_EQ(count_of(console, "\n"), 2 * crowd_size);
    EXPECT_EQ(count_of(console, ") : left\n"), crowd_size);
}

// One is owed far more than the system's buffers hold, and has sent a line that the server has not read,
// which closing its socket must not answer with a reset.
TEST(Stopping, EachClientGetsWhatWaitedAndThenItsGoodbye) {
    ServedGame game;
    make_small_world(game.state, {512, 256});
    Guest anna = game.join();
    Guest bert = game.join();
    anna.heard();
    bert.heard();
    game.order(anna, "tile ?");
    // Sent without a tick after it, so that it still lies unread in the server's socket when the
    // stop begins.
    anna.send("ping\r\n");

    Lines annas;
    // The stop below keeps this thread busy, so another one has to empty anna's socket meanwhile.
    // Otherwise her long answer could not drain before the limit.
    std::thread reader([&] { annas = anna.lines_until("never"); });
    const std::string console = output_of([&] { close_all_sockets(game.state, goodbye_limit); });
    reader.join();

    EXPECT_THAT(console, MatchesRegex("disconnected from : ipaddress 127.0.0.1:[0-9]+ \\(player 0\\) : "
                                      "the server stopping\n"
                                      "disconnected from : ipaddress 127.0.0.1:[0-9]+ \\(player 1\\) : "
                                      "the server stopping\n"));
    // A map of 512 by 256 has a tile on every other position, which makes 65536 lines, and
    // "request_end" and "bye bye" make 65538. The unread ping gets no "pong", which would be one
    // line more.
    ASSERT_EQ(annas.size(), 512 * 256 / 2 + 2);
    EXPECT_THAT(annas.front(), StartsWith("tile 0 "));
    EXPECT_EQ(annas.end()[-2], "request_end");
    EXPECT_EQ(annas.back(), "bye bye");
    EXPECT_TRUE(anna.closed());
    EXPECT_THAT(bert.lines_until("never"), ElementsAre("bye bye"));
}

// The other reads nothing and lets its window shut, with much more waiting for it.
TEST(Stopping, OneWhoReadsNothingHoldsUpTheOthersGoodbyeNoLongerThanTheLimit) {
    ServedGame game;
    Guest anna = game.join();
    Guest bert = game.join(4096);
    anna.heard();
    // Some 4 MB are queued for slot 1 with no tick in between, so they are still waiting when the
    // stop begins.
    for (int line = 0; line < 4096; ++line) send_line(game.state, 1, std::string(1000, 'x'));

    const auto start = std::chrono::steady_clock::now();
    const std::string console = output_of([&] { close_all_sockets(game.state, goodbye_limit); });
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_THAT(console, ContainsRegex("\\(player 1\\) : the server stopping\n$"));
    EXPECT_THAT(anna.lines_until("never"), ElementsAre("bye bye"));
    // Bert reads only now, after the server has given him up. He finds the part that had already
    // gone out, without the goodbye that was queued behind the rest.
    EXPECT_THAT(bert.lines_until("never"), Not(Contains("bye bye")));
    // Only against a hang: the stop waits the limit for the one who reads nothing, and no longer.
    EXPECT_LT(took, 10 * goodbye_limit);
}

class Connections : public TwoPlayers {
protected:
    // The console reports only a few bad lines of a client in each second.
    std::string let_a_second_pass() {
        std::string console;
        // A second is counted in ticks, so the lines held back in it are summed up in the console
        // text returned here.
        for (int ticks = 0; ticks < 1000 / Vor_Config::tick_ms; ++ticks) console += tick();
        return console;
    }
};

TEST_F(Connections, WhoeverTakesTheMastersSlotIsToldAndCanStart) {
    anna.close();
    EXPECT_THAT(tick_for(anna),
                MatchesRegex("disconnected from : ipaddress 127.0.0.1:[0-9]+ \\(player 0\\) : left\n"));
    EXPECT_THAT(bert.heard(), IsEmpty());

    // The lowest slot is free again, so the newcomer becomes player 0, and being the master comes
    // with the slot and not with bert's longer stay.
    Guest heir = join();
    EXPECT_THAT(heir.heard(), ElementsAre(_, "userid 0", _, "master 0"));
    EXPECT_THAT(bert.heard(), ElementsAre(StartsWith("player 0 ")));
    order(heir, "start !");
    EXPECT_TRUE(state.started);
}

TEST_F(Connections, AFailedAcceptIsOnlyReported) {
    // Nobody is waiting to be accepted, so the accept fails. An exception that got out of
    // accept_client would fail the test.
    EXPECT_EQ(output_of([&] { accept_client(state); }), "sdlNet_TCP_Accept\n");
}

TEST_F(Connections, ATickReads512BytesAndKeepsTheUnfinishedLine) {
    std::string pings;
    for (int count = 0; count < 102; ++count) pings += "ping\n";
    // The 102 pings take 510 bytes, so the first read of 512 ends after "pi" of the last one. The
    // "ng" and the line end that order adds come with the next tick, and must be joined to what
    // was kept.
    order(anna, pings + "ping");
    EXPECT_THAT(anna.heard(), AllOf(SizeIs(102), Each("pong")));
    tick();
    EXPECT_THAT(anna.heard(), ElementsAre("pong"));
}

TEST_F(Connections, ALineThatIsNoCommandIsReportedOnlyOnTheConsole) {
    for (const char* line : {"", " ping"}) EXPECT_EQ(order(anna, line), "");
    for (const char* line : {"Ping", "units", "move +1 \"n\"", "username anna", "build_road"}) {
        EXPECT_THAT(order(anna, line), HasSubstr(": unknow command !")) << line;
        // Without the pause the fifth line would go unreported, as a slot gets only four reports
        // in a second.
        let_a_second_pass();
    }
    EXPECT_THAT(anna.heard(), IsEmpty());

    // A bad line does not spoil what follows it in the same read: the ping behind it is still
    // answered.
    EXPECT_THAT(order(anna, "pings\r\nping"),
                StartsWith("cmd = \"pings\\r\\n\"\nparse error at \"parser_server\" (line 1, column 1)"));
    EXPECT_THAT(anna.heard(), ElementsAre("pong"));
}

TEST_F(Connections, BadLinesAreReportedAFewASecondForEachSlotAndTheRestAreCounted) {
    std::string flood;
    for (int count = 0; count < 100; ++count) flood += "x\n";
    EXPECT_EQ(count_of(order(anna, flood + "ping"), "cmd = "), Vor_Config::max_reported_lines);
    EXPECT_THAT(anna.heard(), ElementsAre("pong"));

    // Coming back is no fresh start.
    anna.close();
    tick_for(anna);
    Guest heir = join();
    // The newcomer sits in slot 0, whose reports for this second anna has used up, so his bad line
    // is only counted.
    EXPECT_EQ(order(heir, "x"), "");
    EXPECT_EQ(count_of(order(bert, flood), "cmd = "), Vor_Config::max_reported_lines);

    // Slot 0 had 100 bad lines from anna and one from the heir, of which 4 were shown, which
    // leaves 97. Bert's 100 leave 96, as the empty line that order adds at the end is not counted.
    EXPECT_EQ(let_a_second_pass(), "player 0 sent 97 more lines that are no command\n"
                                   "player 1 sent 96 more lines that are no command\n");
    EXPECT_THAT(order(heir, "x"), StartsWith("cmd = \"x\\r\\n\""));
    EXPECT_EQ(let_a_second_pass(), "");
}

// Each report, or failed save, would otherwise take far more than the line that asked for it.
TEST(ConsoleFloods, TakeLessThan256KiBInThreeSecondsWhateverTheLines) {
    const auto repeated = [](std::string_view line, int count) {
        std::string text;
        for (int times = 0; times < count; ++times) text += line;
        return text;
    };
    const std::string floods[] = {
        repeated("x\n", 8000),
        repeated(std::string(8000, '\x1b') + '\n', 2),
        repeated("save \"\x1b\"\n", 2000),
        repeated("load \"\"\n", 2000),
        repeated("load \"a\"\n", 2000),
    };
    for (const std::string& flood : floods) {
        // Each flood gets a folder and a game of its own, so neither files nor a used-up allowance
        // carry over to the next.
        const ScratchFolder folder;
        ServedGame game;
        const Guest flooder = game.join();
        flooder.send(flood);
        std::size_t console = 0;
        for (int ticks = 0; ticks < 3000 / Vor_Config::tick_ms; ++ticks) console += game.tick().size();
        EXPECT_LT(console, 256U << 10) << flood.substr(0, 10);
    }
}

TEST_F(Connections, AnEndlessLineGetsItsSenderDropped) {
    anna.send(std::string(Vor_Config::max_client_line, 'x'));
    // Sixteen reads of 512 bytes take in up to 8192 bytes. A line exactly as long as the limit is
    // still borne, and the single byte sent afterwards is what drops its sender, though no line
    // end ever came.
    for (int read = 0; read < 16; ++read) tick_for(anna);
    EXPECT_FALSE(is_free_slot(state.players[0]));
    anna.send("x");
    EXPECT_THAT(tick_for(anna), HasSubstr("(player 0) : a line too long\n"));
    EXPECT_THAT(anna.lines_until("never"), ElementsAre("bye bye"));
}

} // namespace
