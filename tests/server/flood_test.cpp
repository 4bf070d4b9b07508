// What one player can make the server send to the others, hold for a client, or write on its console.
#include <climits>

#include <fmt/core.h>

#include "data/limits.h"
#include "server/listings.h"
#include "server_fixture.h"
#include "widest_records.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;
using namespace Vor_Test;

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
    bert.close();
    tick_for(bert);

    for (const std::string_view kind : {"unit", "city"}) {
        // An answer that waits for the share of costly commands would miss the turn's end.
        while (state.costly_lines < max_costly_lines) tick();
        state.started = true;
        state.clock = tick_ms;
        const std::string_view request = kind == "unit" ? "unit ?" : "city ?";
        order(anna, request);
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
        expected.push_back("request_end");
        ASSERT_EQ(heard.size(), expected.size()) << kind;
        EXPECT_TRUE(heard == expected) << kind;
    }
}

} // namespace
