// The allowances of a slot at their edges: what its lines to all cost, when they go, and whom they are
// charged to.
#include <fmt/core.h>

#include "data/limits.h"
#include "data/protocol.h"
#include "server/listings.h"
#include "server_fixture.h"

namespace {

using namespace testing;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Test;

constexpr int ticks_per_second = 1000 / tick_ms;

std::string repeated(std::string_view line, int count) {
    std::string text;
    for (int times = 0; times < count; ++times) text += line;
    return text;
}

std::string lines_of(const Vor_Server::Listing& listing) {
    std::string lines;
    for (int index = 0; index < listing.count; ++index) lines += listing.line(index) + '\n';
    return lines;
}

// All that an order could change.
std::string world_of(const Vor_Data_Server::ServerState& state) {
    return lines_of(Vor_Server::list_units(state)) + lines_of(Vor_Server::list_cities(state)) +
           lines_of(Vor_Server::list_tiles(state));
}

// Sends the text and turns the ticks that read all of it, within one second: a refill between its lines would
// hide an allowance's edge. Gives what the server wrote on its console meanwhile.
std::string send_in_a_second(ServedGame& game, const Guest& from, std::string_view text) {
    const auto ticks = static_cast<int>(std::max<std::size_t>((text.size() + read_size - 1) / read_size, 1));
    if (game.state.ticks_of_second + ticks >= ticks_per_second) {
        while (game.state.ticks_of_second != 0) game.tick();
    }
    std::string console = game.order(from, text);
    for (int tick = 1; tick < ticks; ++tick) console += game.tick();
    return console;
}

class Allowances : public TwoPlayers {
protected:
    std::string send_in_a_second(const Guest& from, std::string_view text) {
        return ::send_in_a_second(*this, from, text);
    }

    std::string pass_seconds(int seconds) {
        std::string console;
        for (int ticks = 0; ticks < seconds * ticks_per_second; ++ticks) console += tick();
        return console;
    }
};

TEST_F(Allowances, AShortLineOfChatGoesSixTimesInABurstAndThenTwiceASecond) {
    send_in_a_second(anna, repeated("say x\n", 7));
    EXPECT_THAT(bert.heard(), ElementsAre("say unknow > x", _, _, _, _, _));
    EXPECT_EQ(pass_seconds(1), "player 0 sent 1 more lines for every player, which were dropped\n");

    send_in_a_second(anna, repeated("say x\n", 3));
    EXPECT_THAT(bert.heard(), SizeIs(2));
}

// Each sends four lines of chat. A line costs a KiB for each KiB, begun, of what goes out: the name that the
// server puts before the text, and the line's end.
TEST(ChatAllowance, ALineCostsAKiBForEachKiBBegunOfWhatGoesOut) {
    const std::tuple<std::size_t, std::size_t, std::size_t> cases[] = {
        // name, line with its end, lines that go
        {4, 1024, 4},
        {4, 1025, 3},
        {max_name_length, 1024, 4},
        {max_name_length, 1025, 3},
    };
    for (const auto& [name, size, going] : cases) {
        ServedGame game;
        const Guest talker = game.join();
        Guest listener = game.join();
        game.state.players[0].name = std::string(name, 'a');
        const std::string line =
            "say " + std::string(size - name - std::string_view("say  > \r\n").size(), 'x');
        send_in_a_second(game, talker, repeated(line + '\n', 4));

        const Lines heard = listener.heard();
        ASSERT_THAT(heard, Not(IsEmpty()));
        EXPECT_EQ(heard.back().size() + 2, size);
        EXPECT_EQ(
            std::ranges::count_if(heard, [](const std::string& said) { return said.starts_with("say "); }),
            going)
            << name << ", " << size;
    }
}

// The server's record of the player, and so what a newcomer is told, is what the others were told.
TEST_F(Allowances, ARefusedChangeOfNameOrRaceLeavesThePlayerAsEveryoneWasTold) {
    send_in_a_second(anna, "username \"anna\"\nuserrace 2\nsay x\nsay x\nsay x\nsay x\n");
    const Lines told = bert.heard();
    ASSERT_THAT(told, SizeIs(6));

    send_in_a_second(anna, "username \"eve\"\nuserrace 3\n");
    EXPECT_THAT(bert.heard(), IsEmpty());
    EXPECT_EQ(Vor_Server::player_line(state, 0), told[1]);

    Guest carl = join();
    order(carl, "player ?");
    EXPECT_THAT(carl.heard(), Contains(told[1]));
    EXPECT_EQ(pass_seconds(1), "player 0 sent 2 more lines for every player, which were dropped\n");
}

// A bad line as long as this one is reported in more than the console's allowance holds.
TEST_F(Allowances, TheConsoleSaysOnceForEachSecondWithReportsLeftOutHowManyWere) {
    const std::string long_bad_line = std::string(1600, '\x1b') + '\n';
    const std::string left_out =
        "player 0 had 2 more lines for the console, 6739 bytes, which were left out\n";
    std::string console = send_in_a_second(anna, long_bad_line);
    EXPECT_EQ(console + pass_seconds(1), left_out);
    EXPECT_EQ(pass_seconds(3), "");

    console = send_in_a_second(anna, long_bad_line);
    console += pass_seconds(1);
    console += send_in_a_second(anna, long_bad_line);
    EXPECT_EQ(console + pass_seconds(3), left_out + left_out);
}

// Anna's fighters attack bert's units. Her lines to the console and to all spend her allowances, not his.
TEST_F(Allowances, AFightIsChargedToTheAttackersSlot) {
    constexpr int fights = 60;
    std::string moves;
    for (int count = 0; count < fights; ++count) place(1, fighter_proto, {4, 2});
    for (int count = 0; count < fights; ++count)
        moves += fmt::format("move {} \"e\"\n", place(0, fighter_proto, {2, 2}));
    std::string console = send_in_a_second(anna, moves);
    EXPECT_THAT(console, StartsWith("combat_round\n"));
    EXPECT_THAT(console, EndsWith("combat_hit 1\n"));
    forget_lines();

    console = send_in_a_second(anna, "x\nsay a\n");
    EXPECT_EQ(console, "");
    console = send_in_a_second(bert, "x\nsay b\n");
    EXPECT_THAT(console, StartsWith("cmd = \"x\\n\"\n"));
    EXPECT_THAT(anna.heard(), ElementsAre("say unknow > b"));
    EXPECT_THAT(pass_seconds(1),
                ContainsRegex("^player 0 sent [0-9]+ more lines for every player, which were "
                              "dropped\nplayer 0 had [0-9]+ more lines for the console"));
}

// A player who chats, moves ten units two steps each and founds a city, all at once, is not held back.
TEST_F(Allowances, MovingAFewUnitsAndFoundingACityAllAtOnceGoesWhole) {
    std::string orders = "say hello\n";
    Lines expected = {"say unknow > hello"};
    for (int count = 0; count < 10; ++count) {
        const int id = place(0, fighter_proto, {2, 2});
        orders += fmt::format("move {} \"e\"\nmove {} \"e\"\n", id, id);
        expected.push_back(fmt::format("movement {} 4 2", id));
        expected.push_back(fmt::format("movement {} 6 2", id));
    }
    orders += fmt::format("build_city {} \"Ham\"\n", place(0, 0, {2, 6}));
    send_in_a_second(anna, orders);
    const Lines heard = bert.heard();
    ASSERT_THAT(heard, SizeIs(expected.size() + 5));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), heard.begin()));
    EXPECT_EQ(heard.back(), "delete_unit 11");
    EXPECT_EQ(pass_seconds(1), "");
}

// Each slot in turn spends all three of its allowances in a burst: chat, a line that is no command whose
// report passes the console's allowance, and more such lines than are reported. Once they have been paid
// back, the same burst goes as it went the first time, the last slot's as the first's.
TEST(SlotAllowances, EverySlotsAllowancesArePaidBackEachSecond) {
    const std::string burst =
        repeated("say x\n", 7) + std::string(1600, '\x1b') + '\n' + repeated("x\n", max_reported_lines + 1);
    ScratchFolder folder;
    ServedGame game;
    std::vector<Guest> guests;
    guests.reserve(player_slots);
    for (int slot = 0; slot < player_slots; ++slot) guests.push_back(game.join());
    const auto pass_seconds = [&](int seconds) {
        std::string console;
        for (int ticks = 0; ticks < seconds * ticks_per_second; ++ticks) console += game.tick();
        return console;
    };
    // Sends the burst from the slot within a second and turns the next; gives the console meanwhile.
    const auto spend_all = [&](int slot) {
        std::ranges::for_each(guests, &Guest::heard);
        std::string console = send_in_a_second(game, guests[slot], burst);
        console += pass_seconds(1);
        const Lines heard = guests[(slot + 1) % player_slots].heard();
        EXPECT_EQ(std::ranges::count(heard, "say unknow > x"), 6) << slot;
        return console;
    };
    for (int slot = 0; slot < player_slots; ++slot) {
        const std::string first = spend_all(slot);
        EXPECT_THAT(first,
                    AllOf(HasSubstr(fmt::format("player {} sent 1 more lines for every player", slot)),
                          HasSubstr(fmt::format("player {} sent 2 more lines that are no command", slot)),
                          HasSubstr(fmt::format("player {} had 2 more lines for the console", slot))))
            << slot;
        pass_seconds(6);
        EXPECT_EQ(spend_all(slot), first) << slot;
    }
}

// Once the slot has spent its allowance, each of these orders is dropped whole, and goes a second later.
TEST_F(Allowances, AnOrderPastTheAllowanceChangesNothingAndGoesOnceASecondHasPaidForIt) {
    place(0, 0, {2, 2});
    place(0, 1, {4, 4});
    place(0, fighter_proto, {6, 6});
    place(1, fighter_proto, {8, 6});
    place(0, fighter_proto, {2, 8});
    for (const char* line : {R"(build_city 1 "Ham")", "build_road 2", R"(move 3 "e")", R"(move 5 "n")"}) {
        const std::string before = world_of(state);
        forget_lines();
        send_in_a_second(anna, repeated("say x\n", 6) + line + '\n');
        EXPECT_EQ(world_of(state), before) << line;
        for (Guest* guest : {&anna, &bert})
            EXPECT_THAT(guest->heard(), AllOf(SizeIs(6), Each(Eq("say unknow > x")))) << line;
        EXPECT_THAT(pass_seconds(1), HasSubstr("player 0 sent ")) << line;

        send_in_a_second(anna, line);
        EXPECT_NE(world_of(state), before) << line;
        EXPECT_THAT(bert.heard(), Not(IsEmpty())) << line;
        pass_seconds(3);
    }
}

} // namespace
