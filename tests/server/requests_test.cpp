#include "server_fixture.h"

namespace {

using namespace testing;
using namespace Vor_Test;

using Requests = TwoPlayers;

TEST_F(Requests, EachKindIsAnsweredToTheAskerAlone) {
    place(1, 0, {4, 4});
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"game ?", 1, "game game w=10 h=10 tech=[0x00000001] turn=0"},
        {"tile ?", 50, "tile 49 tile  file=0 "},
        {"proto", 7, R"(proto 6 proto name="Fighter" )"},
        {"race ?", 1, "race 0 race leader_name="},
        {"terrain ?", 12, "terrain 11 terrain name="},
        {"building ?", 1, R"(building 0 building name="Mill" )"},
        {"tech anything", 1, R"(tech 0 tech name="Fire" )"},
        {"player ?", 8, R"(player 7 player id=-1 name="none" race=0 capitale=-1)"},
        {"unit ?", 1, "unit unit id=1 owner=1 proto=0 x=4 y=4 moved=0 rank=1 hits=0"},
    };
    for (const auto& [request, count, last] : cases) {
        order(anna, request);
        const Lines lines = anna.heard();
        ASSERT_THAT(lines, SizeIs(count + 1)) << request;
        EXPECT_THAT(lines[count - 1], StartsWith(last));
        EXPECT_EQ(lines[count], "request_end");
    }
    order(anna, "city ?");
    EXPECT_THAT(anna.heard(), ElementsAre("request_end"));
    EXPECT_THAT(bert.heard(), IsEmpty());
}

TEST_F(Requests, TheMapComesAHundredTilesEachTickAndStartsOverWhenAskedAgain) {
    make_small_world(state, {50, 10});
    order(anna, "tile_packed ?");
    EXPECT_THAT(anna.heard(), SizeIs(100));

    order(anna, "tile_packed ?");
    EXPECT_EQ(anna.heard().at(0), "t 0000 00000000002200000000000000000000");
    tick();
    EXPECT_THAT(anna.heard().at(99), StartsWith("t 00c7 "));
    tick();
    const Lines last = anna.heard();
    ASSERT_THAT(last, SizeIs(51));
    EXPECT_EQ(last.back(), "request_end");
    tick();
    EXPECT_THAT(anna.heard(), IsEmpty());
}

using Lobby = TwoPlayers;

TEST_F(Lobby, NamesRacesAndChatReachEverybody) {
    order(bert, "say hi\nusername\"B\\\"\\233\"\nuserrace -5\nturn\nsay   two  words \nsay");
    const Lines lines = anna.heard();
    EXPECT_THAT(lines,
                ElementsAre("say unknow > hi", R"(player 1 player id=1 name="B\"\233" race=0 capitale=-1)",
                            HasSubstr(" race=-5 "), "say B\"\xE9 > two  words ", "say B\"\xE9 > "));
    EXPECT_EQ(bert.heard(), lines);
}

TEST_F(Lobby, ANameCannotSmuggleALineIn) {
    place(0, 0, {2, 2});
    expect_refused(R"(username "x\r\nstart 9")");
    expect_refused(R"(username "x\DEL")");
    expect_refused(R"(build_city 1 "x\n")");
    EXPECT_EQ(state.players[0].name, "unknow");
}

} // namespace
