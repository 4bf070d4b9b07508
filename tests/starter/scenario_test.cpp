/*
 * Sends the starter's scenario and rules through the game's own reader and checks what comes back.
 * The fixture reads the scenario once for each test and offers its tiles by position and the
 * walking distances over land. Those serve to judge the players' starts, while the edges and the
 * rules are checked field by field.
 */
#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <span>

#include <gmock/gmock.h>

#include "bic/game_file.h"
#include "data/config.h"
#include "data/grid.h"
#include "data/rules.h"
#include "starter/bic_files.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Bic;
using namespace Vor_Data;
using namespace Vor_Starter;
using namespace Vor_Test;

constexpr std::array arrow_steps = {step::n, step::e, step::s, step::w};

// The reader takes a file, so the bytes go through one in a scratch folder. What it prints goes to
// "trace", and as locals are destroyed in reverse order, the output is restored before the folder
// goes.
GameFile read_back(const std::string& bytes) {
    const ScratchFolder folder;
    const RedirectedOutput quiet("trace");
    write_file("file.bic", bytes);
    return read_game_file("file.bic");
}

class StarterScenario : public Test {
protected:
    const GameFile scenario = read_back(scenario_bic(make_island()));
    // Has to stay below scenario: members are initialised in the order of their declaration, and
    // this one reads the map's size from it.
    const Size size{scenario.map_size.width, scenario.map_size.height};

    const Tile& tile_at(Point position) const { return scenario.tiles.at(wrap_tile_index(size, position)); }

    // How many presses of the arrow keys lead to each tile that they can reach over land.
    std::map<Point, int> walks_from(Point start) const {
        // A breadth-first search: tiles leave the queue in order of distance, so the first count
        // stored for a tile is its smallest, and emplace refuses later ones. The keys are not
        // wrapped at the map's edges, so the search ends only because water surrounds the land,
        // which TheEdgesAreWater checks.
        std::map<Point, int> steps{{start, 0}};
        for (std::queue<Point> open({start}); !open.empty(); open.pop()) {
            for (const Point way : arrow_steps) {
                const Point next = open.front() + way;
                if (!is_water(tile_at(next)) && steps.emplace(next, steps[open.front()] + 1).second)
                    open.push(next);
            }
        }
        return steps;
    }
};

TEST_F(StarterScenario, EveryPlayerStartsOnTheShoreAFairWalkFromTheOthers) {
    ASSERT_EQ(std::ssize(scenario.tiles), size.w * size.h / 2);
    ASSERT_EQ(std::ssize(scenario.slocs), 1 + Vor_Config::player_slots);
    // Entry 0 is no player's start and is left out, which is why there is one more than there are
    // player slots.
    const auto starts = std::span(scenario.slocs).subspan(1);

    for (const Sloc& start : starts) {
        SCOPED_TRACE(&start - scenario.slocs.data());
        const Point home = position_of(start);
        ASSERT_FALSE(is_water(tile_at(home)));
        EXPECT_TRUE(
            std::ranges::any_of(arrow_steps, [&](Point way) { return is_water(tile_at(home + way)); }));

        const auto walks = walks_from(home);
        std::vector<int> distances;
        for (const Sloc& other : starts) {
            ASSERT_TRUE(walks.contains(position_of(other)));
            // Tells the starts apart by address, not by position: two players on the same tile
            // would give a distance of 0 and fail below.
            if (&other != &start) distances.push_back(walks.at(position_of(other)));
        }
        // Only the nearest neighbour counts, and it has to be 7 to 14 steps away. There must be at
        // least two starts, as an empty range has no minimum.
        EXPECT_THAT(std::ranges::min(distances), AllOf(Ge(7), Le(14)));
    }
}

TEST_F(StarterScenario, TheEdgesAreWater) {
    for (int index = 0; index < std::ssize(scenario.tiles); ++index) {
        const auto [x, y] = tile_position(size, index);
        // The border is two coordinates deep: on a map 40 wide, x is 0, 1, 38 or 39.
        const bool at_edge = x < 2 || y < 2 || x >= size.w - 2 || y >= size.h - 2;
        EXPECT_TRUE(!at_edge || is_water(scenario.tiles[index])) << x << ", " << y;
    }
}

TEST(StarterRules, AreReadBackWithAllThatTheGameCountsOn) {
    const GameFile rules = read_back(rules_bic());

    EXPECT_EQ(rules.protos.at(founder_proto).name, "Wagoner");
    EXPECT_EQ(rules.protos.at(road_builder_proto).name, "Paver");
    EXPECT_GT(rules.protos.at(first_fighter_proto).attack, 0);
    EXPECT_THAT(rules.protos, Contains(Field(&Proto::class_, sea_class)));
    EXPECT_THAT(rules.protos,
                Each(AllOf(Field(&Proto::defense, Gt(0)), Field(&Proto::movement, Gt(0)),
                           Field(&Proto::shield_cost, Gt(0)), Field(&Proto::required, no_tech_required))));

    ASSERT_EQ(std::ssize(rules.terrains), terrain_code::last_water + 1);
    EXPECT_EQ(rules.terrains[terrain_code::mountains].name, "Mountains");
    EXPECT_THAT(rules.terrains, Each(Field(&Terrain::movement_cost, Gt(0))));

    // Race 0 has no name and belongs to no player, so one race more than the player slots is the
    // least that will do.
    ASSERT_GT(std::ssize(rules.races), Vor_Config::player_slots);
    EXPECT_EQ(rules.races[0].civilization_name, "");
    EXPECT_THAT(std::vector(rules.races.begin() + 1, rules.races.end()),
                Each(AllOf(Field(&Race::civilization_name, Not(IsEmpty())),
                           Field(&Race::city_name, Not(IsEmpty())))));
}

} // namespace
