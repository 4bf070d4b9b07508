/*
 * Checks the rules of play by giving orders as anna, who is player 0 and the master, or as bert,
 * and then reading the lines they hear, the console or the state itself. Units get ids from 1 in
 * the order they are placed, and the orders and expected lines name them by those ids. Since
 * expect_refused counts unread lines as a failure, tests drop them with forget_lines where needed.
 * The production test calls end_of_turn directly on a state without clients.
 */
#include <climits>

#include "data/limits.h"
#include "data/rules.h"
#include "server/turn.h"
#include "server_fixture.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Test;

// Without the tile lines, of which every step sends nine.
Lines news(Guest& peer) {
    Lines lines = peer.heard();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("t "); });
    return lines;
}

// With the ids 1 .. count.
template <class Record>
void fill_up(RecordList<Record>& records, std::size_t count) {
    for (int id = 1; id <= static_cast<int>(count); ++id) records.store_first({id});
}

using Start = TwoPlayers;

TEST_F(Start, OnlyTheMasterStartsAndOnlyOnce) {
    EXPECT_EQ(order(bert, "start !"), "");
    for (int ticks = 0; ticks < 10; ++ticks) tick();
    EXPECT_THAT(bert.heard(), IsEmpty());

    EXPECT_EQ(order(anna, "start !"), "start game !\n");
    const Lines lines = bert.heard();
    ASSERT_THAT(lines, SizeIs(3 + 3 * 9 + 1));
    EXPECT_EQ(lines[0], "unit unit id=4 owner=1 proto=0 x=6 y=2 moved=0 rank=1 hits=0");
    EXPECT_THAT(lines[1], StartsWith("unit unit id=5 owner=1 proto=1 "));
    EXPECT_THAT(lines[2], StartsWith("unit unit id=6 owner=1 proto=6 "));
    // (6,2) is tile 2 * 5 + 6 / 2 = 13, hence 000d. The two masks at the end hold 2, the bit of
    // player 1.
    EXPECT_EQ(lines[3], "t 000d 00000000002200000000000200000002");
    EXPECT_EQ(lines.back(), "start 0");
    forget_lines();
    expect_refused("start !");
}

TEST_F(Start, APlayerWithoutAStartLocationStartsOnLand) {
    state.aux_table.resize(2);
    // Leaves (7,5) as the one tile to start on, so the outcome does not hang on how the search
    // goes.
    for (Tile& tile : state.tiles) tile.terrain = 0x99;
    tile_at({7, 5}).terrain = 0x22;
    EXPECT_THAT(order(anna, "start !"), HasSubstr("no start location for player 1 : starting at (7,5)\n"));
    EXPECT_THAT(bert.heard().at(0), HasSubstr(" x=7 y=5 "));
}

using Movement = TwoPlayers;

TEST_F(Movement, AStepIsToldToAllAndRevealsTheWrappedTilesToItsOwner) {
    place(0, fighter_proto, {1, 1});
    order(anna, R"(move 1 "nw")");
    EXPECT_THAT(bert.heard(), ElementsAre("movement 1 0 0"));

    Lines lines = anna.heard();
    EXPECT_EQ(lines.at(1), "unit unit id=1 owner=0 proto=6 x=0 y=0 moved=3 rank=1 hits=0");
    // Cut to the tile number, which is y * 5 + x / 2 on this map. The unit's own tile comes first,
    // then its neighbours clockwise from the north: (0,-2) wraps to (0,8), tile 40 or 0028, and
    // the last is (9,9), tile 49 or 0031.
    for (std::string& line : lines) line.resize(6);
    EXPECT_THAT(lines, ElementsAre(_, _, "t 0000", "t 0028", "t 002d", "t 0001", "t 0005", "t 000a", "t 0009",
                                   "t 0004", "t 0031"));
}

TEST_F(Movement, EachStepCostsItsTerrainOrAThirdOnARoad) {
    const std::tuple<const char*, Tile, int, const char*> cases[] = {
        {"n", {.terrain = 0x22}, 0, "x=4 y=2 moved=3"},
        {"ne", {.terrain = 0x52, .bonuses = 1}, 0, "x=5 y=3 moved=6"},
        {"e", {.overlays = 1, .terrain = 0x52}, 0, "x=6 y=4 moved=1"},
        {"se", {.terrain = 0x52}, 5, "x=5 y=5 moved=6"},
        {"s", {.terrain = 0xF2}, 0, "x=4 y=6 moved=3"},
        {"sw", {}, 1, "x=3 y=5 moved=4"},
        {"w", {}, 0, "x=2 y=4 moved=3"},
        {"N", {}, 0, "x=4 y=4 moved=3"},
    };
    for (const auto& [direction, tile, moved, outcome] : cases) {
        // One kind of tile everywhere, so the step leaves and enters the same ground. Movement is
        // counted in thirds: 0x22 adds 3 and a road 1, and a unit that starts at 5 stops at 6. The
        // unknown direction "N" leaves the unit at (4,4) and still costs 3.
        std::ranges::fill(state.tiles, tile);
        state.units = {{.id = 1, .proto = fighter_proto, .x = 4, .y = 4, .moved = moved}};
        order(anna, std::string("move 1 \"") + direction + '"');
        EXPECT_THAT(news(anna), ElementsAre(_, HasSubstr(outcome))) << direction;
    }
}

TEST_F(Movement, StepsAgainstTheRulesChangeNothing) {
    // This tile keeps out unit 1 but lets in the ship and the bird. The ship may not go south onto
    // land, unit 4 has no such type as 99, and unit 5 is bert's.
    tile_at({4, 2}).terrain = 0xB2;
    for (const int proto : {0, ship_proto, bird_proto, 99}) place(0, proto, {2, 2});
    place(1, 0, {8, 8});
    for (const char* line :
         {R"(move 1 "e")", R"(move 2 "s")", R"(move 4 "s")", R"(move 5 "s")", R"(move -1 "s")"})
        expect_refused(line);

    order(anna, "move 2 \"e\"\nmove 3 \"e\"");
    EXPECT_THAT(bert.heard(), ElementsAre("movement 2 4 2", "movement 3 4 2"));
    forget_lines();
    expect_refused(R"(move 3 "w")");
}

using Combat = TwoPlayers;

// West of (0,2) is (-2,2), which wraps to (8,2), though the movement line says -2. Of the two
// units there, the one placed last fights. Its first hit shows as hits=1 and the second removes
// it.
TEST_F(Combat, ADefencelessUnitFallsInTwoRoundsEvenAcrossTheMapsEdge) {
    place(1, 0, {8, 2});
    place(1, 0, {8, 2});
    place(0, fighter_proto, {0, 2});
    const std::string console = order(anna, R"(move 3 "w")");
    EXPECT_THAT(bert.heard(),
                ElementsAre("combat 3 2", "unit unit id=2 owner=1 proto=0 x=8 y=2 moved=0 rank=1 hits=1",
                            "delete_unit 2", "movement 3 -2 2"));
    EXPECT_THAT(split_lines(console),
                ElementsAre("combat_round", MatchesRegex("attack = unit id=3 .* / proto name=\"Fighter\".* "),
                            StartsWith("defense = unit id=2 "), "combat_hit 0", _, _, _, "combat_hit 1"));
}

TEST_F(Combat, AFightEndsWhateverTheStrengths) {
    // INT_MAX added to itself does not fit an int. With strengths of 0 or less the attacker, unit
    // 2, is the one to fall; at INT_MAX either may win, so just the number left is checked.
    for (const int strength : {0, -7, INT_MIN, INT_MAX}) {
        state.protos[0].attack = state.protos[0].defense = strength;
        state.units.clear();
        place(1, 0, {4, 2});
        place(0, 0, {2, 2});
        order(anna, R"(move 2 "e")");
        EXPECT_THAT(state.units, SizeIs(1));
        if (strength <= 0) {
            EXPECT_EQ(news(anna).back(), "delete_unit 2");
        }
    }
}

// The winners were worked out apart from the server, from the Mersenne Twister's sequence for the seed.
TEST_F(Combat, TheRollsAreTheSameOnEveryMachine) {
    std::string winners;
    for (int fight = 0; fight < 16; ++fight) {
        state.units.clear();
        place(1, fighter_proto, {4, 2});
        place(0, fighter_proto, {2, 2});
        order(anna, R"(move 2 "e")");
        // One unit is left after a fight, so front() is the winner. The rolls run on from fight to
        // fight, and one draw more or less can change the letters after it.
        winners += state.units.front().owner == 0 ? 'A' : 'D';
    }
    EXPECT_EQ(winners, "ADAAADDDAAADAADA");
}

using BuildOrders = TwoPlayers;

TEST_F(BuildOrders, AUnitBecomesACityOnARoad) {
    // With id 5 taken the new city gets 6.
    state.cities = {{.id = 5, .owner = 1}};
    place(0, 0, {2, 2});
    order(anna, R"(build_city 1 "Ham")");
    EXPECT_THAT(bert.heard(),
                ElementsAre(R"(city city id=6 name="Ham" x=2 y=2 owner=0 shield=0 food=0 build_id=0 )"
                            "build_type=2 building=[]",
                            "need_redraw", "t 000b 00000000012200000000000000000000", "need_redraw",
                            "delete_unit 1"));
    EXPECT_THAT(state.units, IsEmpty());
}

TEST_F(BuildOrders, NoCityIsFoundedBeyondTheCitiesThatAClientTakes) {
    fill_up(state.cities, max_cities);
    place(0, 0, {2, 2});
    expect_refused(R"(build_city 1 "Ham")");

    // Frees exactly one place. The refusal above has left the unit for this second try.
    state.cities.remove(1);
    order(anna, R"(build_city 1 "Ham")");
    EXPECT_THAT(state.cities, SizeIs(max_cities));
    EXPECT_THAT(state.units, IsEmpty());
}

TEST_F(BuildOrders, RoadsAndProductionAreOnlyForTheOwner) {
    state.cities = {{.id = 1, .owner = 1, .shield = 7}, {.id = 2, .owner = 0}};
    place(1, 1, {2, 2});
    // Unit 1 and city 1 are bert's. City 2 is anna's own, so the last order fails on the name
    // alone: "ship" is not "Ship".
    for (const char* line :
         {"build_road 1", R"(build_city 1 "Ham")", R"(build_proto 1"Ship")", R"(build_proto 2"ship")"})
        expect_refused(line);

    order(bert, "build_road1\nbuild_proto 1\"Ship\"");
    EXPECT_THAT(anna.heard(), ElementsAre(StartsWith("t 000b 0000000001"), "need_redraw"));
    EXPECT_THAT(bert.heard(), ElementsAre(_, _, HasSubstr("shield=7 food=0 build_id=2 build_type=2")));
}

TEST_F(BuildOrders, ARoadWhereOneLiesChangesNothingAndSendsNothing) {
    tile_at({2, 2}).overlays = road_overlay;
    place(0, 1, {2, 2});
    for (int orders = 0; orders < 10; ++orders) expect_refused("build_road 1");
    EXPECT_EQ(tile_at({2, 2}).overlays, road_overlay);
}

using Turns = TwoPlayers;

TEST_F(Turns, TheClockAloneEndsATurnAndCitiesThenProduce) {
    state.units = {{.id = 9, .moved = 3}};
    state.cities = {{.id = 1, .x = 4, .y = 6, .owner = 1, .shield = 17},
                    {.id = 2, .shield = 14},
                    {.id = 3, .shield = 50, .build_type = builds_building},
                    {.id = 4, .shield = 50, .build_id = 99}};
    Vor_Server::begin_turn(state);
    forget_lines();
    order(anna, "turn");
    order(bert, "turn");
    // The two orders took a tick each, so these 297 bring the count to 299 of the 300 that make
    // 30000 ms. Neither player's turn order has shortened that.
    for (int ticks = 2; ticks < 299; ++ticks) tick();
    const Lines countdown = anna.heard();
    ASSERT_THAT(countdown, SizeIs(29));
    EXPECT_EQ(countdown.front(), "countdown 29000");
    EXPECT_EQ(countdown.back(), "countdown 1000");

    // Each city gains 5 shields. 17 becomes 22, pays 20 for a unit and keeps 2; 14 becomes 19,
    // which is too few. Cities 3 and 4 reach 55 and build no unit, one being set to a building and
    // the other to a type that does not exist.
    tick();
    EXPECT_THAT(anna.heard(),
                ElementsAre("unit unit id=10 owner=1 proto=0 x=4 y=6 moved=0 rank=1 hits=0",
                            ContainsRegex("id=9 .* moved=0"), ContainsRegex("id=4 .* shield=55"),
                            ContainsRegex("id=3 .* shield=55"), ContainsRegex("id=2 .* shield=19"),
                            ContainsRegex("id=1 .* shield=2 "), "start 1", "countdown 30000"));
}

// Without clients, so that the lists at the end of a turn go nowhere. The unit type costs 20 shields.
TEST(Production, ACityBuildsAtExactlyTheCostAndKeepsItsShieldsWhileTheUnitsAreAtTheLimit) {
    Vor_Data_Server::ServerState state;
    make_small_world(state);
    state.cities = {{.id = 1, .shield = 15}};
    output_of([&] { Vor_Server::end_of_turn(state); });
    EXPECT_THAT(state.units, SizeIs(1));
    EXPECT_EQ(state.cities.front().shield, 0);

    fill_up(state.units, max_units);
    state.cities = {{.id = 1, .shield = 15}};
    output_of([&] { Vor_Server::end_of_turn(state); });
    EXPECT_THAT(state.units, SizeIs(max_units));
    EXPECT_EQ(state.cities.front().shield, 20);

    // With a place free again, 20 + 5 pays for one unit and leaves 5.
    state.units.remove(1);
    output_of([&] { Vor_Server::end_of_turn(state); });
    EXPECT_THAT(state.units, SizeIs(max_units));
    EXPECT_EQ(state.cities.front().shield, 5);
}

} // namespace
