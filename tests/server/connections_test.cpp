#include <future>

#include "data/limits.h"
#include "server/connections.h"
#include "server/network_step.h"
#include "server_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace Vor_Data_Server;
using namespace Vor_Server;
using namespace Vor_Test;

constexpr Vor_Base::Size largest_map{512, 256};

TEST(Joining, TheFirstPlayerIsTheMasterAndTheNinthIsRefused) {
    ServedGame game;
    std::vector<Guest> peers;
    peers.push_back(game.join());
    peers.push_back(game.join());
    const std::string second = R"(player 1 player id=1 name="unknow" race=0 capitale=-1)";
    EXPECT_THAT(peers[0].heard(), ElementsAre("welcome to server !", "userid 0",
                                              StartsWith("player 0 player id=0"), "master 0", second));
    EXPECT_THAT(peers[1].heard(), ElementsAre("welcome to server !", "userid 1", second));

    while (peers.size() < 9) peers.push_back(game.join());
    EXPECT_THAT(peers[8].lines_until("never"), ElementsAre("server full"));
    EXPECT_TRUE(peers[8].closed());

    output_of([&] { close_all_sockets(game.state); });
    EXPECT_EQ(peers[7].lines_until("never").back(), "bye bye");
}

using Connections = TwoPlayers;

TEST_F(Connections, WhoeverTakesTheMastersSlotIsToldAndCanStart) {
    anna.close();
    EXPECT_THAT(tick_for(anna),
                MatchesRegex("disconnected from : ipaddress 127.0.0.1:[0-9]+ \\(player 0\\)\n"));
    EXPECT_THAT(bert.heard(), IsEmpty());

    Guest heir = join();
    EXPECT_THAT(heir.heard(), ElementsAre(_, "userid 0", _, "master 0"));
    EXPECT_THAT(bert.heard(), ElementsAre(StartsWith("player 0 ")));
    order(heir, "start !");
    EXPECT_TRUE(state.started);
}

TEST_F(Connections, AFailedAcceptIsOnlyReported) {
    EXPECT_EQ(output_of([&] { accept_client(state); }), "sdlNet_TCP_Accept\n");
}

TEST_F(Connections, ATickReads512BytesAndKeepsTheUnfinishedLine) {
    std::string pings;
    for (int count = 0; count < 102; ++count) pings += "ping\n";
    order(anna, pings + "ping");
    EXPECT_THAT(anna.heard(), AllOf(SizeIs(102), Each("pong")));
    tick();
    EXPECT_THAT(anna.heard(), ElementsAre("pong"));
}

TEST_F(Connections, ALineThatIsNoCommandIsReportedOnlyOnTheConsole) {
    for (const char* line : {"", " ping"}) EXPECT_EQ(order(anna, line), "");
    for (const char* line : {"Ping", "units", "move +1 \"n\"", "username anna", "build_road"})
        EXPECT_THAT(order(anna, line), HasSubstr(": unknow command !")) << line;
    EXPECT_THAT(anna.heard(), IsEmpty());

    EXPECT_THAT(order(anna, "pings\r\nping"),
                StartsWith("cmd = \"pings\\r\\n\"\nparse error at \"parser_server\" (line 1, column 1)"));
    EXPECT_THAT(anna.heard(), ElementsAre("pong"));
}

TEST_F(Connections, AnEndlessLineGetsItsSenderDropped) {
    anna.send(std::string(Vor_Config::max_client_line, 'x'));
    for (int read = 0; read < 16; ++read) tick_for(anna);
    EXPECT_FALSE(is_free_slot(state.players[0]));
    anna.send("x");
    tick_for(anna);
    EXPECT_THAT(anna.lines_until("never"), ElementsAre("bye bye"));
}

TEST_F(Connections, AClientThatStopsReadingIsDroppedInMidCommandAndTheOthersPlayOn) {
    make_small_world(state, largest_map);
    EXPECT_THAT(order(anna, "tile_packed ?\ntile ?\ntile ?\ntile ?\ntile ?\ntile ?\nsay still here"),
                HasSubstr("(player 0)"));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    EXPECT_FALSE(state.players[0].request);
    order(bert, "ping");
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
}

TEST_F(Connections, AHealthyClientGetsTheLargestMapOnceButNotWithoutEnd) {
    make_small_world(state, largest_map);
    auto answer = std::async(std::launch::async, [&] { return anna.lines_until("request_end").size(); });
    order(anna, "tile ?");
    EXPECT_EQ(answer.get(), 65536U + 1);
    EXPECT_FALSE(is_free_slot(state.players[0]));

    const auto reader = std::async(std::launch::async, [&] {
        while (!anna.closed()) anna.lines(100ms);
    });
    for (int round = 0; round < 200 && !is_free_slot(state.players[0]); ++round)
        order(anna, "tile\ntile\ntile");
    EXPECT_TRUE(is_free_slot(state.players[0]));
    output_of([&] { close_all_sockets(state); });
    reader.wait();
}

TEST(BusyTime, CountsOnlyTheLastTenSeconds) {
    BusyTime time;
    const BusyTime::Clock::time_point start;
    for (const auto second : {0s, 6s, 12s}) time.add(start + second, start + second + 450ms);
    EXPECT_FALSE(time.over_limit(start + 13s));
    time.add(start + 13s, start + 13s + 150ms);
    EXPECT_TRUE(time.over_limit(start + 14s));
    EXPECT_FALSE(time.over_limit(start + 17s));
}

} // namespace
