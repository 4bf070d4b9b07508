/*
 * Plays short games through two connected guests, anna and bert, and compares the lines that reach
 * them with those expected. A test sends text with order, which also runs a tick, and then drains
 * what a guest has heard, so a later look shows just what came since. The listings test needs no
 * guests and works on a bare state. The tests of costly requests use a map big enough to exhaust a
 * client's share, and read its long answers on the side while the server ticks.
 */
#include <future>

#include "data/limits.h"
#include "data/quoted_text.h"
#include "platform/net.h"
#include "server/listings.h"
#include "server_fixture.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Test;

using Requests = TwoPlayers;

// An answer is one line per record and then request_end, so the count is that of the records and
// the line checked is the last record's. The 10 by 10 map has 50 tiles, which makes 49 the last
// id.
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

// Each store moves the list's records, and so would leave a listing that pointed into them dangling.
TEST(Listings, ShowTheUnitsAndCitiesAsTheyWereWhenTheListingWasMade) {
    Vor_Data_Server::ServerState state;
    state.units = {{.id = 2, .x = 1}, {.id = 1, .x = 2}};
    state.cities = {{.id = 1, .name = "Aldhaven", .building = {3}}};
    const Vor_Server::Listing units = Vor_Server::list_units(state);
    const Vor_Server::Listing cities = Vor_Server::list_cities(state);
    // Ids 1 and 2 come round again here with other values, so a listing that read the state late
    // could show x=9 or "Later" instead of what it was made from.
    for (int id = 1; id <= 100; ++id) {
        state.units.store_first({.id = id, .x = 9});
        state.cities.store_first({.id = id, .name = "Later"});
    }
    state.units.remove(2);

    const auto lines = [](const Vor_Server::Listing& listing) {
        std::vector<std::string> made;
        made.reserve(listing.count);
        for (int index = 0; index < listing.count; ++index) made.push_back(listing.line(index));
        return made;
    };
    EXPECT_THAT(lines(units), ElementsAre("unit unit id=2 owner=0 proto=0 x=1 y=0 moved=0 rank=0 hits=0",
                                          "unit unit id=1 owner=0 proto=0 x=2 y=0 moved=0 rank=0 hits=0"));
    EXPECT_THAT(lines(cities),
                ElementsAre(R"(city city id=1 name="Aldhaven" x=0 y=0 owner=0 shield=0 food=0 build_id=0 )"
                            "build_type=2 building=[3]"));
}

TEST_F(Requests, TheMapComesAHundredTilesEachTickAndStartsOverWhenAskedAgain) {
    make_small_world(state, {50, 10});
    order(anna, "tile_packed ?");
    EXPECT_THAT(anna.heard(), SizeIs(100));

    // Asked again after tile 99, the listing begins at 0000 and not at 0064. The 250 tiles then
    // come as 100, 100 (up to 00c7, tile 199) and 50 with request_end, the 51 lines below. The
    // silence after them shows that the first request was replaced, not queued.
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

// "tile ?" on a map of this many tiles spends the whole share and four ticks of its refill besides.
constexpr int flood_tiles = max_costly_lines + 4 * costly_lines_per_tick;

class CostlyRequests : public TwoPlayers {
protected:
    CostlyRequests() { make_small_world(state, map_of(flood_tiles)); }

    // Half the positions of the grid carry a tile, so 128 columns hold 64 tiles a row. The
    // division drops a remainder: a count that is no multiple of 64 gives a smaller map.
    static Vor_Base::Size map_of(int tiles) { return {128, tiles / 64}; }

    // What anna and bert hear while the action runs, read on the side so that no long answer fills up
    // their connections.
    std::pair<Lines, Lines> hearing(const std::function<void()>& action) {
        constexpr std::string_view all_said = "that is all";
        const auto until_all_said = [&](Guest& guest) {
            // Has to start at once: a deferred task would read nothing until get(), when the
            // action is already over.
            return std::async(std::launch::async, [&guest, all_said] {
                Lines lines = guest.lines_until(all_said);
                lines.pop_back();
                return lines;
            });
        };
        auto to_anna = until_all_said(anna);
        auto to_bert = until_all_said(bert);
        action();
        // Even a guest who heard nothing needs the closing line, because its reader waits for it
        // and get() waits for the reader.
        for (const Guest* guest : {&anna, &bert})
            Vor_Net::tcp_send_string(guest->seat(), std::string(all_said) + "\r\n");
        return {to_anna.get(), to_bert.get()};
    }

    // Turns ticks until the guest hears something, and gives that.
    Lines first_answer(Guest& guest) {
        for (int ticks = 0; ticks < 100; ++ticks) {
            const auto [to_anna, to_bert] = hearing([&] { tick(); });
            if (!(&guest == &anna ? to_anna : to_bert).empty()) return &guest == &anna ? to_anna : to_bert;
        }
        return {};
    }
};

TEST_F(CostlyRequests, AFloodDelaysOnlyTheFloodersLaterLines) {
    // The first answer goes out whole although it is longer than the share, which it leaves in
    // debt by four ticks of refill. The second request waits for that, and so does the cheap ping
    // behind it, as a client's lines are answered in order.
    const Lines first = hearing([&] { order(anna, "tile ?\ntile ?\nping"); }).first;
    ASSERT_THAT(first, SizeIs(flood_tiles + 1));
    EXPECT_EQ(first.back(), "request_end");

    order(bert, "ping");
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
    EXPECT_THAT(anna.heard(), IsEmpty());

    const Lines later = first_answer(anna);
    ASSERT_THAT(later, SizeIs(flood_tiles + 2));
    EXPECT_EQ(later[flood_tiles - 1], first[flood_tiles - 1]);
    EXPECT_THAT(std::vector(later.end() - 2, later.end()), ElementsAre("request_end", "pong"));
}

TEST_F(CostlyRequests, LeavingAndComingBackWinsNothing) {
    hearing([&] { order(anna, "tile ?"); });
    anna.close();
    // The server has to see the connection end before the new guest joins, so that slot 0 is free
    // again.
    tick_for(anna);
    anna = join();
    EXPECT_THAT(anna.heard(), Contains("userid 0"));

    order(anna, "game ?");
    EXPECT_THAT(anna.heard(), IsEmpty());
    EXPECT_THAT(first_answer(anna), ElementsAre(StartsWith("game game "), "request_end"));
}

TEST_F(CostlyRequests, TwoClientsThatAskWithoutEndTakeTurns) {
    make_small_world(state, map_of(max_costly_lines));
    bert.send("tile ?\r\ntile ?\r\ntile ?\r\n");
    // Bert's lines must have reached the server before its next tick, or anna would be alone in it
    // and the order of answers would say nothing about turns.
    eventually([&] {
        return Vor_Net::check_sockets(state.socket_set, 0) > 0 && Vor_Net::socket_ready(bert.seat());
    });

    std::string served;
    // Within one hearing the a's are written first, so a tick that serves both clients gives "ab"
    // whichever came first.
    const auto note = [&](const std::pair<Lines, Lines>& heard) {
        served += std::string(std::ranges::count(heard.first, "request_end"), 'a');
        served += std::string(std::ranges::count(heard.second, "request_end"), 'b');
    };
    note(hearing([&] { order(anna, "tile ?\ntile ?\ntile ?"); }));
    for (int ticks = 0; ticks < 100 && served.size() < 6; ++ticks) note(hearing([&] { tick(); }));
    EXPECT_EQ(served, "ababab");
}

using Lobby = TwoPlayers;

TEST_F(Lobby, NamesRacesAndChatReachEverybody) {
    // Digits after a backslash are decimal: \233 is the byte 0xE9, which the player line shows
    // escaped and the chat line raw. Spaces before a message are dropped, those inside and after
    // it stay, a bare say sends an empty message, and turn sends no line.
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
    // expect_refused looks at units and at lines sent, so the name has to be checked here.
    EXPECT_EQ(state.players[0].name, "unknow");
}

TEST_F(Lobby, AChatLineWithAControlCharacterIsRefused) {
    // Octal, so that the digit after the first control character is not taken into its code.
    for (const char* line :
         {"say \x1b]0;title\x07", "say \x1b[2J", "say a\tb", "say \x7f", "say \x01", "say \2350;title\234"})
        expect_refused(line);
    order(anna, "say \xE9t\xE9 \\e[2J");
    EXPECT_THAT(bert.heard(), ElementsAre("say unknow > \xE9t\xE9 \\e[2J"));
}

TEST_F(Lobby, ChatAndNamesRefuseEachControlRangeToItsEdges) {
    const std::pair<int, bool> edges[] = {{31, true},  {32, false}, {126, false}, {127, true},
                                          {128, true}, {159, true}, {160, false}, {255, false}};
    for (const auto& [code, control] : edges) {
        // With the 'a' in front, code 32 is not a space before the message, which say would drop.
        const std::string text = {'a', static_cast<char>(code)};
        const std::string name = Vor_Data::quoted_text(text);
        const std::pair<std::string, Matcher<std::string>> orders[] = {
            {"say " + text, EndsWith(" > " + text)},
            {"username " + name, HasSubstr(" name=" + name + " ")},
        };
        for (const auto& [line, heard] : orders) {
            if (control) {
                expect_refused(line);
                continue;
            }
            order(anna, line);
            EXPECT_THAT(anna.heard(), ElementsAre(heard)) << code;
            EXPECT_THAT(bert.heard(), ElementsAre(heard)) << code;
        }
    }
}

TEST_F(Lobby, ANameOfMoreThan255CharactersIsRefused) {
    place(0, 0, {2, 2});
    const std::string longest(Vor_Config::max_name_length, '\xE9');
    // One character over the limit. The refusals come first because an accepted build_city uses up
    // unit 1.
    expect_refused("username \"" + longest + "e\"");
    expect_refused("build_city 1 \"" + longest + "e\"");
    EXPECT_EQ(state.players[0].name, "unknow");

    order(anna, "username \"" + longest + '"');
    order(anna, "build_city 1 \"" + longest + '"');
    EXPECT_EQ(state.players[0].name, longest);
    EXPECT_THAT(state.cities, ElementsAre(Field(&Vor_Data::City::name, longest)));
}

} // namespace
