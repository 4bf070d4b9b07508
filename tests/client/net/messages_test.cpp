/*
 * Feeds server lines to a bare client and checks what they leave in its state, in its console text
 * and on the terminal. The Messages tests hand bytes straight to `hear`, which keeps an unfinished
 * line until a later call completes it, so they need no socket. The Connection tests talk to a
 * peer on loopback, where bytes come in through the installed network handler or a direct call to
 * receive. The steps of a test share `state` and `messages`, so a step that needs a fresh start
 * calls `reset_game` or clears `messages`. `error_of` turns a fatal outcome into its text, or "no
 * error".
 */
#include <functional>
#include <thread>
#include <tuple>

#include "client/net/selection.h"
#include "client/state/queries.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "data/protocol.h"
#include "data/record_lines.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Client;
using namespace Vor_Data;
using namespace Vor_Test;

using Messages = ClientTest;

// The record that `show_unit` writes begins with its own word, so a whole line reads "unit unit
// id=...", the command first and the record after it.
std::string unit_line(const Unit& unit) {
    return fmt::format("unit {}\r\n", show_unit(unit));
}

TEST_F(Messages, ControlLinesReachThePlayerAndTheState) {
    // The text stops in the middle of "pong", so `request_done` must stay false until the next
    // call brings "ng". The line ends are mixed, and "countdown1500" has no blank before its
    // number; both forms must be taken.
    hear("welcome to server !\r\nuserid 3\r\nmaster 3\r\nsay  anna > hi \r\ncountdown1500\nbye bye\r\npo");
    EXPECT_EQ(messages,
              "connected to server\nidentified as player 3\nanna > hi \ndisconnected from server\n");
    EXPECT_TRUE(is_master(state));
    EXPECT_EQ(state.countdown, 1500);
    EXPECT_FALSE(state.request_done);

    hear("ng\r\ncombat 1 2\r\ntile 0 tile  file=9\r\n");
    EXPECT_TRUE(state.request_done);
    // A "tile" line asks for no redraw, unlike the "t" lines of the next test; here it takes an
    // explicit "need_redraw".
    EXPECT_FALSE(state.redraw_pending);
    hear("need_redraw\r\n");
    EXPECT_TRUE(state.redraw_pending);
}

TEST_F(Messages, RecordsGoToTheirIndexAndNowhereElse) {
    // Only 7 is a valid index. The lines for -1 and 256 must be passed over without an error and
    // without touching slot 7.
    for (const int index : {7, -1, 256}) {
        hear(fmt::format(
            "player {0} {1}\nproto {0} {2}\nrace {0} {3}\nterrain {0} {4}\nbuilding {0} {5}\ntech {0} {6}\n",
            index, show_player_line({7, "O\"\xE9"}), show_proto({"P"}), show_race({.noun = "R"}),
            show_terrain({"T"}), show_building({"B"}), show_tech({"X"})));
    }
    // One letter from each of the six tables, joined in the order of the sum, shows that every
    // record reached its own table. The player's name also carries a quote and a byte above 127,
    // which must survive the quoting of the line.
    EXPECT_EQ(state.players[7].name + state.protos[7].name + state.races[7].noun + state.terrains[7].name +
                  state.buildings[7].name + state.techs[7].name,
              "O\"\xE9PRTBX");

    // The index is hexadecimal, so 00A1 is tile 161. The second line, for ffff, must do no harm to
    // the first.
    hear("t 00A1 07000000000000000000000000000000\r\nt ffff 07000000000000000000000000000000\r\n");
    EXPECT_EQ(state.tiles[0xA1].file, 7);
    EXPECT_TRUE(state.redraw_pending);

    hear("game game w=4 h=4 tech=[] turn=3\r\n");
    EXPECT_EQ(state.game.turn, 3);
    EXPECT_EQ(state.map_width, 40);
}

TEST_F(Messages, TextsAndListsAreCutToWhatTheClientCanShow) {
    using Vor_Config::max_shown_lines;
    using Vor_Config::max_shown_text;
    // One character, and below one entry, past the limit: the smallest excess that must be cut.
    const std::string text(max_shown_text + 1, 'x');
    const std::string cut(max_shown_text, 'x');
    const std::vector<std::string> texts(max_shown_lines + 1, text);
    const std::vector<std::string> cut_texts(max_shown_lines, cut);
    const std::vector<int> numbers(max_shown_lines + 1, 5);

    // What is sent, what is kept of it, and where it is kept.
    const std::tuple<std::string, std::string, std::function<std::string()>> cases[] = {
        {"race 3 " + show_race({texts, texts, text, text, text, text, text, text}),
         show_race({cut_texts, cut_texts, cut, cut, cut, cut, cut, cut}),
         [&] { return show_race(state.races[3]); }},
        {"proto 3 " + show_proto({text, text}), show_proto({cut, cut}),
         [&] { return show_proto(state.protos[3]); }},
        {"tech 3 " + show_tech({text}), show_tech({cut}), [&] { return show_tech(state.techs[3]); }},
        {"building 3 " + show_building({text}), show_building({cut}),
         [&] { return show_building(state.buildings[3]); }},
        {"terrain 3 " + show_terrain({text}), show_terrain({cut}),
         [&] { return show_terrain(state.terrains[3]); }},
        {"city " + show_city({.id = 1, .name = text, .building = numbers}),
         show_city({.id = 1, .name = cut, .building = std::vector(max_shown_lines, 5)}),
         [&] { return show_city(state.cities.front()); }},
    };
    // `stored` is called only after `hear`, so it reads the record as the client kept it.
    for (const auto& [line, kept, stored] : cases) {
        hear(line + "\n");
        // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts. The label is
        // the line's start up to the first blank at or after position 6, such as "race 3" or
        // "building".
        EXPECT_TRUE(stored() == kept) << line.substr(0, line.find(' ', 6));
    }
}

TEST_F(Messages, TheLatestUnitOrCityStandsFirst) {
    hear(unit_line({1}) + unit_line({2}) + unit_line({3}) + unit_line({.id = 2, .hits = 1}));
    // The movement of unit 1 brings it to the front, ahead of the later unit 2. Unit 9 is unknown,
    // and its movement must not create it.
    hear("movement 1 -5 7\r\nmovement 9 0 0\r\ndelete_unit3\r\n");
    EXPECT_EQ(show_unit_list(std::vector(state.units.begin(), state.units.end())),
              show_unit_list(std::vector<Unit>{{.id = 1, .x = -5, .y = 7}, {.id = 2, .hits = 1}}));
    EXPECT_EQ(messages, "deleted unit 3\n");

    // City 1 is sent twice but kept once: the list goes from 1 to 2, 1 and then to 1, 2.
    for (const int id : {1, 2, 1}) hear(fmt::format("city {}\r\n", show_city({id})));
    EXPECT_THAT(state.cities, ElementsAre(Field(&City::id, 1), Field(&City::id, 2)));
}

TEST_F(Messages, ATurnSelectsTheFirstOwnUnitThatCanMoveAndTheRestFollowInARound) {
    // Units 12, 9 and 4 are the ones that can be chosen. Unit 2 has another owner, unit 3 has used
    // up its moves while unit 9 with 5 has not, and unit 1 has a type far out of range.
    state.units = {{.id = 12, .x = -1, .y = 35}, {.id = 2, .owner = 1},   {.id = 3, .moved = 6},
                   {.id = 9, .moved = 5},        {.id = 1, .proto = 999}, {.id = 4, .x = 3, .y = 5}};
    state.current_unit = 9;
    hear("start 7\r\n");
    EXPECT_EQ(state.game.turn, 7);
    EXPECT_EQ(state.countdown, 30000);
    // The new turn starts the round afresh instead of going on from unit 9.
    EXPECT_EQ(state.current_unit, 4);
    // The view follows the selected unit: column 3 times 64 is 192, and row 5 times 32 is 160.
    EXPECT_EQ(state.view_origin, (Point{192, 160}));

    // The round is 4, 9, 12 and then 4 again, although unit 12 stands first in the list.
    for (const int id : {9, 12, 4, 9, 12}) {
        select_next_unit(state);
        EXPECT_EQ(state.current_unit, id);
    }
    // Unit 12 has x = -1, which wraps round the map to column 39.
    EXPECT_EQ(state.view_origin, (Point{39 * 64, 160}));

    // With no unit of its own left to choose, the client clears the selection to -1 and does not
    // keep the old one.
    state.my_id = 5;
    select_next_unit(state);
    EXPECT_EQ(state.current_unit, -1);
}

TEST_F(Messages, WhatCannotBeTakenIsFatalWithAClearText) {
    // The map sizes are chosen to defeat a test of the product alone: -4 by -4 gives a positive
    // 16, and 65536 by 65536 is 2^32, which wraps to 0 in 32 bits. The last text has no line end,
    // so its length alone must refuse it.
    const std::pair<std::string, const char*> cases[] = {
        {"\n", "bye bye :-("},
        {"request_ends\n", "bye bye :-("},
        {"t  0000 00000000000000000000000000000000\n", "bye bye :-("},
        {"unit unit id=1\n", "bye bye :-("},
        {"server full\r\n", "server full"},
        {"game game w=0 h=9 tech=[] turn=0\n", "the server's map of 0x9 is empty"},
        {"game game w=-4 h=-4 tech=[] turn=0\n", "the server's map of -4x-4 is empty"},
        {"game game w=65536 h=65536 tech=[] turn=0\n",
         "the server's map of 65536x65536 has more than 65536 tiles"},
        {std::string((1 << 20) + 1, 's'), "the server sent a line of more than 1048576 bytes"},
    };
    for (const auto& [text, error] : cases) {
        reset_game();
        EXPECT_EQ(error_of([&, &line = text] { hear(line); }), error);
    }

    reset_game();
    // Command words are case-sensitive, so "Pong" is unknown. `error_of` stands inside `output_of`
    // so that the error is caught before the captured output is returned.
    EXPECT_THAT(output_of([&] { error_of([&] { hear("Pong\r\n"); }); }),
                StartsWith("cmd = \"Pong\\r\\n\"\nparse error at \"parser_client\" (line 1, column 1): "
                           "unexpected : unknow command !"));
    // Ids 2 to `max_units` + 1 fill the store exactly and leave id 1 free. Had unit 1 been among
    // them, the line would update it instead of being one too many.
    for (int id = 2; id <= static_cast<int>(Vor_Config::max_units) + 1; ++id) state.units.store_first({id});
    EXPECT_THAT(error_of([&] { hear(unit_line({1})); }), HasSubstr("more than 65536 units"));
}

// The line's end is left out; so is what passes its first 100 bytes, and nothing in it is obeyed by a
// terminal.
TEST_F(Messages, TheTerminalSaysWhichLineTheClientCannotReadAndWhy) {
    // 5 + 200 + 1 bytes make the 206 that the message counts, without the line end. The control
    // byte comes last, past the 100 bytes shown.
    const std::string long_line = "city " + std::string(200, '7') + "\x9B" + "\r\n";
    // Bytes count from 1, so the "x" of "tilex" is byte 5, and a line of 12 bytes that stops too
    // early fails at byte 13. Unprintable bytes appear as decimal escapes: \x9B is \155, and the
    // \& after it keeps the digit 6 from being read as part of the number.
    const std::pair<std::string, std::string> cases[] = {
        {"\n", R"("" cannot be read: it begins with no word that the client knows)"},
        {"\x9B"
         "6n\n",
         R"("\155\&6n" cannot be read: it begins with no word that the client knows)"},
        {"tilex\n",
         R"("tilex" cannot be read: at byte 5, "x" where the client expects a blank or the line end)"},
        {"request_ends\r\n",
         R"("request_ends" cannot be read: at byte 12, "s" where the client expects a blank or the line end)"},
        {"t  0000 00000000000000000000000000000000\n",
         R"("t  0000 00000000000000000000000000000000" cannot be read: at byte 3, " " where the client expects a )"
         "hexadecimal digit"},
        {"unit unit id=1\n",
         R"("unit unit id=1" cannot be read: at byte 15, the line's end where the client expects )"
         R"("owner")"},
        {"movement 1 2\r\n",
         R"("movement 1 2" cannot be read: at byte 13, the line's end where the client expects a digit)"},
        {"userid \x1B[2J\r\n",
         R"("userid \ESC[2J" cannot be read: at byte 8, "\ESC" where the client expects a digit)"},
        {long_line, '"' + long_line.substr(0, 100) +
                        R"("... (206 bytes) cannot be read: at byte 6, "7" where the client expects "city")"},
    };
    for (const auto& [text, told] : cases) {
        reset_game();
        std::string error;
        // The outer capture returns standard error, the middle one swallows standard output, and
        // the fatal text leaves through `error`, since only one result can be returned.
        EXPECT_EQ(errors_of([&, &line = text] { output_of([&] { error = error_of([&] { hear(line); }); }); }),
                  "the server's line " + told + "\n");
        EXPECT_EQ(error, "bye bye :-(");
    }

    // Standard output shows the line as standard error does: a short one whole with its end, a long one cut.
    std::string crafted;
    // 524,001 pairs are 1,048,002 bytes, just under the line limit of 1,048,576, so the line is
    // parsed and fails as unreadable, not as too long.
    for (int pair = 0; pair < 524'001; ++pair) crafted += "\x1B\xFF";
    std::string crafted_shown;
    // 50 pairs are the 100 bytes that are shown.
    for (int pair = 0; pair < 50; ++pair) crafted_shown += R"(\ESC\255)";
    const std::pair<std::string, std::string> shown[] = {
        {"tilex\r\n", R"("tilex\r\n")"},
        {std::string(101, 's') + "\n", '"' + std::string(100, 's') + R"("... (101 bytes))"},
        {long_line, '"' + long_line.substr(0, 100) + R"("... (206 bytes))"},
        {crafted + "\r\n", '"' + crafted_shown + R"("... (1048002 bytes))"},
    };
    for (const auto& [text, cmd] : shown) {
        reset_game();
        // The captures are nested the other way round here, because standard output is now the one
        // under test.
        const std::string output =
            output_of([&, &line = text] { errors_of([&] { error_of([&] { hear(line); }); }); });
        EXPECT_THAT(output, StartsWith("cmd = " + cmd + "\nparse error at "));
        // Even a line of about 1 MiB must leave less than 1 KiB on the terminal, parse error
        // included.
        EXPECT_THAT(output, SizeIs(Lt(1024)));
    }
}

using Connection = ClientTest;

TEST_F(Connection, LinesTravelBothWaysUntilTheServerCloses) {
    Peer server = connect();
    send_to_server(state, "turn");
    EXPECT_THAT(server.lines_until("turn"), ElementsAre("turn"));

    Vor_Ui::install_network_handler(state);
    // The line and the close are both sent before the loop runs, so the client must take the whole
    // line before it reports the disconnection. The 2001 characters are the text and its newline.
    server.send(fmt::format("say {}\r\n", std::string(2000, 'a')));
    server.close();
    EXPECT_EQ(error_of([&] { Vor_Ui::ui_event_loop(state); }), "disconnect from server !\n");
    EXPECT_THAT(messages, SizeIs(2001));
}

// The limit counts what a line holds before its end, CR LF or a line feed alone, however the reads cut it: a
// line is weighed once it is whole, and before that as it comes.
TEST_F(Connection, ALineOfTheLimitIsTakenAndOneOfAByteMoreIsRefusedHoweverItArrives) {
    using Vor_Config::max_server_line;
    // "tile " takes 5 bytes, so the line holds exactly the limit. The client accepts this filler
    // after "tile", which leaves the length as the only reason for a refusal.
    const std::string at_limit = "tile " + std::string(max_server_line - 5, 'y');
    const std::string refused = "the server sent a line of more than 1048576 bytes";
    // Only one CR belongs to the line end. In "\r\r\n" the first CR counts as content and puts the
    // line one byte over.
    const std::pair<std::string, std::string> lines[] = {
        {at_limit + "\r\n", "no error"},
        {at_limit + "\n", "no error"},
        {at_limit + "y\n", refused},
        {at_limit + "\r\r\n", refused},
    };
    // Whole, in reads of the socket's size, and cut before the last byte.
    for (const auto& [line, error] : lines) {
        // The last size holds back the final line feed. With CR LF the client then has limit + 1
        // bytes ending in CR, and must wait for the next byte before it judges the length.
        for (const std::size_t read : {line.size(), std::size_t{Vor_Data::read_size}, line.size() - 1}) {
            reset_game();
            EXPECT_EQ(error_of([&, &text = line] {
                          for (std::size_t at = 0; at < text.size(); at += read) hear(text.substr(at, read));
                      }),
                      error)
                << line.size() << " in reads of " << read;
        }
    }

    // And through the socket, by the network handler's reads.
    reset_game();
    Peer server = connect();
    Vor_Ui::install_network_handler(state);
    const auto hear_from_server = [&](const std::string& text) {
        messages.clear();
        // The sending needs its own thread: a text of over 1 MiB may fill the socket's buffers,
        // and this thread has to read meanwhile. The jthread is joined when the lambda returns.
        std::jthread sending([&] { server.send(text); });
        return error_of([&] {
            eventually(
                [&] {
                    handle_events();
                    return messages.ends_with("heard\n");
                },
                std::chrono::seconds(20));
        });
    };
    // The second line proves that the client goes on reading correctly after a line of exactly the
    // limit.
    EXPECT_EQ(hear_from_server(at_limit + "\r\nsay heard\r\n"), "no error");
    EXPECT_EQ(hear_from_server(at_limit + "y\r\nsay heard\r\n"), refused);

    // A line is refused as soon as it passes the limit, though its end never comes. A refusal leaves the
    // watcher unarmed, as the client is ending, so this is a connection of its own.
    disconnect_from_server(state);
    reset_game();
    server = connect();
    EXPECT_EQ(hear_from_server(at_limit + "y"), refused);
}

// The first line after the server has gone may still leave; the server's refusal of it fails the next.
TEST_F(Connection, ALineThatCannotGoOutEndsTheConnectionAsAClosedServerDoes) {
    Peer server = connect();
    server.close();
    // The refusal needs time to come back, hence up to 100 tries; the first one that fails ends
    // the loop.
    EXPECT_EQ(error_of([&] {
                  for (int line = 0; line < 100; ++line) send_to_server(state, "turn");
              }),
              "disconnect from server !\n");
}

// On loopback a peer's system answers at once, so a short limit stands for the real one.
TEST_F(Connection, AServerThatShowsNoSignOfLifeForTheLimitIsLost) {
    using namespace std::chrono_literals;
    Peer server = connect();
    Vor_Ui::install_network_handler(state);
    // 300 ms without a word from the server exceeds the 250 ms limit passed below.
    FFI_SDL::sdl_delay(300);
    EXPECT_EQ(error_of([&] { give_up_on_silent_server(state, 250ms); }), "disconnect from server !\n");

    server.send("say anna > here\r\n");
    ASSERT_TRUE(eventually([&] {
        handle_events();
        return !messages.empty();
    }));
    // Hearing from the server starts the silence anew, so the same limit that failed above now
    // passes.
    EXPECT_EQ(error_of([&] { give_up_on_silent_server(state, 250ms); }), "no error");
}

// The receiving gives up at the limit that the probes leave, not at the first probe and not later.
TEST_F(Connection, TheReceivingLosesAServerSilentPastTheLimitAndNoSooner) {
    using namespace std::chrono_literals;
    using namespace Vor_Config;
    const Peer server = connect();
    std::chrono::milliseconds silence{};
    state.peer_silence = [&](const Vor_Net::Socket&) { return std::optional(silence); };
    // The limit itself is still allowed; only a millisecond more loses the server.
    const std::chrono::milliseconds kept[] = {keepalive_idle + 1ms, silent_peer_limit - 1ms,
                                              silent_peer_limit};
    for (const std::chrono::milliseconds below : kept) {
        silence = below;
        EXPECT_EQ(error_of([&] { receive_from_server(state); }), "no error") << below.count();
    }
    silence = silent_peer_limit + 1ms;
    EXPECT_EQ(error_of([&] { receive_from_server(state); }), "disconnect from server !\n");
}

TEST_F(Connection, AnAbsentServerIsReported) {
    // Failing to connect is not fatal: the call returns false and the reason goes to standard
    // output. The second case relies on nothing listening on port 1 of this machine.
    EXPECT_EQ(output_of([&] { EXPECT_FALSE(connect_to_server(state, "", 1)); }),
              "resolving host \"\" ...\nserver not found!\n");
    EXPECT_THAT(output_of([&] { EXPECT_FALSE(connect_to_server(state, "127.0.0.1", 1)); }),
                EndsWith("connecting to ipaddress 127.0.0.1:1 ...\nserver not responding !\n"));
}

} // namespace
