#include <future>

#include "server/connections.h"
#include "server_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace Vor_Data_Server;
using namespace Vor_Server;
using namespace Vor_Test;

using SlowClients = TwoPlayers;

constexpr Vor_Base::Size largest_map{512, 256};

TEST_F(SlowClients, AClientThatStopsReadingIsDroppedInMidCommandAndTheOthersPlayOn) {
    make_small_world(state, largest_map);
    EXPECT_THAT(order(anna, "tile_packed ?\ntile ?\ntile ?\ntile ?\ntile ?\ntile ?\nsay still here"),
                HasSubstr("(player 0)"));
    EXPECT_TRUE(is_free_slot(state.players[0]));
    EXPECT_FALSE(state.players[0].request);
    order(bert, "ping");
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
}

TEST_F(SlowClients, AHealthyClientGetsTheLargestMapOnceButNotWithoutEnd) {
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
