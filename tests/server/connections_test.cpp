#include "data/limits.h"
#include "server/connections.h"
#include "server/network_step.h"
#include "server_fixture.h"

namespace {

using namespace testing;
using namespace Vor_Data_Server;
using namespace Vor_Server;
using namespace Vor_Test;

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

} // namespace
