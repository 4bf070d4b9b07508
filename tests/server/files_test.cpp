/*
 * Tests what saving and loading do to the folder they work in, and which scenarios the server
 * agrees to start from. The first group gives the orders as clients would, in a game of two
 * players, and reads the outcome from the console, the folder and what the clients heard. The
 * second calls load_scenario directly and compares the text of its error, and at the end runs the
 * whole server program. File names are relative, so the tests count on a scratch folder being the
 * current one, and several compare its whole listing to catch files left behind.
 */
#include <csignal>
#include <future>

#include <sys/syscall.h>
#include <unistd.h>

#include "data/limits.h"
#include "data/quoted_text.h"
#include "platform/system.h"
#include "server/listings.h"
#include "server/requests.h"
#include "server/scenario.h"
#include "server/server_main.h"
#include "server_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/game_files.h"
#include "tests/support/imploder.h"

namespace {

using namespace testing;
using namespace Vor_Server;
using namespace Vor_Test;
namespace fs = std::filesystem;

using SaveFiles = TwoPlayers;

TEST_F(SaveFiles, HoldTheWholeGameAndReplaceAnEarlierSave) {
    // This earlier save has neither the unit nor the city that are added below, so the lines
    // checked later can only come from the second one.
    order(anna, R"(save "one")");
    place(0, 0, {2, 2});
    state.cities = {{.id = 1}};
    EXPECT_EQ(order(anna, R"(save "one")"), "saving one ... done.\n");

    // Neighbouring lines with the same first word are folded into one pair of word and count: "t",
    // "t", "proto" gives (t, 2), (proto, 1). A kind that came back later would make a second pair,
    // so this checks the order of the kinds as well as their numbers.
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& line : split_lines(read_file("one"))) {
        const std::string kind = line.substr(0, line.find(' '));
        if (runs.empty() || runs.back().first != kind) runs.emplace_back(kind, 0);
        ++runs.back().second;
    }
    EXPECT_THAT(runs, ElementsAre(Pair("game", 1), Pair("t", 50), Pair("proto", 7), Pair("race", 1),
                                  Pair("building", 1), Pair("player", 8), Pair("terrain", 12),
                                  Pair("tech", 1), Pair("unit", 1), Pair("city", 1)));
    EXPECT_THAT(anna.heard(), IsEmpty());
    // Loading a save during a game reads the file and reports on it, but puts nothing back into
    // the game.
    EXPECT_THAT(split_lines(order(anna, R"(load "one")")),
                ElementsAre("loading one ... done.", StartsWith("nothing was restored")));
}

TEST_F(SaveFiles, TakeTheLinesThatTheyWriteFromTheShareOfDataRequests) {
    // A map has half as many tiles as its width times its height, so this one has about twice as
    // many as the share has lines. One save is enough to exhaust it.
    make_small_world(state, {128, 4 * Vor_Config::max_costly_lines / 128});
    EXPECT_EQ(order(anna, R"(save "one")"), "saving one ... done.\n");
    // Anna's save ran at once although it cost more than the share, and bert's two commands now
    // have to wait until enough is paid back.
    EXPECT_EQ(order(bert, "game ?\nsave \"two\""), "");
    EXPECT_THAT(bert.heard(), IsEmpty());

    std::string console;
    for (int ticks = 0; ticks < 100 && console.empty(); ++ticks) console = tick();
    EXPECT_EQ(console, "saving two ... done.\n");
    EXPECT_THAT(bert.heard(), ElementsAre(StartsWith("game game "), "request_end"));
}

TEST_F(SaveFiles, TakeAFewNamesForEachSlotInARun) {
    for (int name = 0; name < Vor_Config::max_saved_names; ++name)
        EXPECT_THAT(order(anna, fmt::format(R"(save "a{}")", name)), EndsWith(" done.\n"));
    const std::string refused =
        "saving b ... failed : player 0 has saved under 16 names, the most in one run\n";
    EXPECT_EQ(order(anna, R"(save "b")"), refused);
    // A name that the slot has already used costs nothing more, so saving over it goes on working
    // after new names are refused.
    EXPECT_EQ(order(anna, R"(save "a0")"), "saving a0 ... done.\n");
    EXPECT_EQ(order(bert, R"(save "b")"), "saving b ... done.\n");

    anna.close();
    tick_for(anna);
    const Guest heir = join();
    // The names are counted for the slot and not for the connection, so leaving and joining again
    // does not clear them.
    EXPECT_EQ(order(heir, R"(save "b")"), refused);
    // The 16 names of slot 0 and the "b" that bert saved. The refused saves left no file.
    EXPECT_THAT(list_folder(), SizeIs(Vor_Config::max_saved_names + 1));
}

// Only a save that was written takes one of the slot's names.
TEST_F(SaveFiles, AFailedSaveTakesNoneOfTheSlotsNames) {
    with_full_disk(1000, [&] {
        for (int name = 0; name < Vor_Config::max_saved_names; ++name)
            EXPECT_THAT(order(anna, fmt::format(R"(save "a{}")", name)),
                        HasSubstr(" failed : cannot write a"));
    });
    // Had the 16 failures been counted, this save would be refused as one name too many.
    EXPECT_EQ(order(anna, R"(save "b")"), "saving b ... done.\n");
}

// Once a save's file has its name, the old file is gone and the new one stays, so the name is taken: saving
// where the folder cannot be synced makes no more files than a slot has names.
TEST_F(SaveFiles, OneWhoseFolderCannotBeSyncedIsSavedAndTakesOneOfTheSlotsNames) {
    constexpr int names = Vor_Config::max_saved_names;
    write_file("a0", "game game of old");
    // The refusal of fsync is set up in the child, so this process keeps its own. The files that
    // the child writes are in the same folder, where the checks below find them.
    const std::string console = in_child_process([&] {
        refuse_system_call(SYS_fsync);
        std::string said;
        for (int name = 0; name < names + 8; ++name) said += order(anna, fmt::format(R"(save "a{}")", name));
        // The name "a0" was taken by the first save, so it may be written again even after the
        // eight refusals.
        return said + order(anna, R"(save "a0")");
    });

    const std::string unsynced = " ... saved, but the folder could not be synced: Input/output error\n";
    std::string expected;
    for (int name = 0; name < names; ++name) expected += fmt::format("saving a{}{}", name, unsynced);
    for (int name = names; name < names + 8; ++name)
        expected += fmt::format(
            "saving a{} ... failed : player 0 has saved under 16 names, the most in one run\n", name);
    EXPECT_EQ(console, expected + "saving a0" + unsynced);
    // The old "a0" was replaced and not added to, and the eight refused names made no files, so
    // exactly 16 are there.
    EXPECT_THAT(list_folder(), SizeIs(names));
    EXPECT_THAT(read_file("a0"), StartsWith("game game w="));
}

// Each entry of the folder is a line of the share.
TEST_F(SaveFiles, ALoadIsChargedForLookingThroughTheFolder) {
    for (int file = 0; file < 6000; ++file) write_file(fmt::format("f{}", file), "");
    bert.send("ping\n");
    // Looking through 6000 files twice uses up the share, so the third load stays waiting and this
    // tick reports only two.
    EXPECT_THAT(split_lines(order(anna, "load \"z1\"\nload \"z2\"\nload \"z3\"")),
                ElementsAre(StartsWith("loading z1 ... failed : "), StartsWith("loading z2 ... failed : ")));
    EXPECT_EQ(tick(), "");
    // A costly command that waits holds up only its own sender: bert's ping is answered meanwhile.
    EXPECT_THAT(bert.heard(), ElementsAre("pong"));
    std::string console;
    for (int ticks = 0; ticks < 10 && console.empty(); ++ticks) console = tick();
    EXPECT_THAT(console, StartsWith("loading z3 ... failed : "));
}

TEST_F(SaveFiles, NeitherLeaveTheFolderNorReplaceOrShadowTheInstallation) {
    write_file("Rome.bic", "BICX and so on");
    write_file("art/old", "game game ");
    fs::create_symlink("art/old", "link");
    fs::create_symlink("art/new", "dangling");
    const auto before = list_folder();
    // The report must also be a single line, so that a name with a line break in it cannot pass
    // for a second report.
    const auto refused =
        AllOf(HasSubstr(" failed : "), Not(HasSubstr(" done.")),
              ResultOf([](const std::string& text) { return split_lines(text).size(); }, 1U));

    // Besides paths out of the folder, these cover both kinds of link and another spelling of the
    // folder "art". A save that followed "dangling" would create art/new.
    for (const char* name :
         {"", ".hidden", "../up", "art/old", "art\\old", "a\nb", "a\x9b", "link", "dangling", "ART"}) {
        EXPECT_THAT(order(anna, "save " + Vor_Data::quoted_text(name)), refused) << name;
        EXPECT_THAT(order(anna, "load " + Vor_Data::quoted_text(name)), refused) << name;
    }
    // An installed file is protected in any mixture of capitals, so "rome.BIC" may not be saved
    // beside "Rome.bic" either.
    for (const char* line : {R"(save "Rome.bic")", R"(save "rome.BIC")", R"(load "missing")"})
        EXPECT_THAT(order(anna, line), refused) << line;
    // Where a compressed scenario is unpacked, in every spelling.
    for (const char* line : {R"(save "tmp.dat")", R"(save "TMP.Dat")"})
        EXPECT_THAT(order(anna, line),
                    AllOf(refused, EndsWith("tmp.dat is where the game unpacks a compressed file\n")));

    EXPECT_EQ(list_folder(), before);
    EXPECT_EQ(read_file("Rome.bic"), "BICX and so on");
    EXPECT_EQ(read_file("art/old"), "game game ");
}

TEST_F(SaveFiles, AFailedSaveLeavesTheOldOneWhole) {
    write_file("one", "game game of old");
    std::string console;
    with_full_disk(1000, [&] { console = order(anna, R"(save "one")"); });

    EXPECT_THAT(console, StartsWith("saving one ... failed : cannot write one"));
    EXPECT_EQ(read_file("one"), "game game of old");
    // The part that was written before the disk was full is gone too, and not left beside the old
    // save.
    EXPECT_THAT(list_folder(), ElementsAre("one"));
}

// Loads scenarios into one state without clients or sockets. A test may load several in turn, each
// into the state that the one before it left.
class Scenarios : public Test {
protected:
    std::string load(const std::string& name, std::string_view content) {
        write_file(name, content);
        std::string error;
        // The error is caught inside and the console output collected outside, where it is
        // dropped. A load that succeeds gives the text "no error".
        output_of([&] { error = error_of([&] { load_scenario(state, name); }); });
        return error;
    }

    ScratchFolder folder;
    ServerState state;
};

TEST_F(Scenarios, ASavedGameGivesItsMapRulesAndTurnButNoUnits) {
    ASSERT_EQ(load("game.sav", sample_saved_game(4, 2)), "no error");
    EXPECT_THAT(Vor_Data::show_game(state.game),
                MatchesRegex("game w=4 h=2 tech=.(0xffffffff,){10}(0x00000000.){246} turn=42"));
    // Half of 4 by 2, as only every other position is a tile.
    EXPECT_THAT(state.tiles, SizeIs(4));
    EXPECT_THAT(state.protos, SizeIs(1));
    EXPECT_THAT(state.units, IsEmpty());
    EXPECT_THAT(state.cities, IsEmpty());
}

TEST_F(Scenarios, OneWithoutUnitTypesTakesAllItsRulesFromTheRulesFile) {
    write_file("VUD3OVI.BIC", sample_rules());
    // The scenario brings two techs of its own, while the rules file has one. Finding one below
    // shows that the rules were replaced as a whole and not merged, and the 8 tiles still come
    // from the scenario.
    ASSERT_EQ(load("a.bic", join({"BIC ", map_sections(4, 4, 8), section("TECH", {record(68), record(68)})})),
              "no error");
    EXPECT_THAT(state.techs, SizeIs(1));
    EXPECT_THAT(state.tiles, SizeIs(8));
    EXPECT_THAT(state.aux_table, IsEmpty());
}

TEST_F(Scenarios, AMapThatCannotBePlayedIsRefused) {
    // Each case guards a step of the check. Two negative sides have a positive product, 16, whose
    // half matches the 8 tiles given, so the signs must be looked at. Half of 3 by 3 is rounded up
    // to 5. Half of 65536 by 65536 is 2147483648, one more than a 32-bit int holds. The last map
    // has tiles enough for its size, but one more than the limit.
    const std::pair<std::string, const char*> cases[] = {
        {"", "a.bic: the scenario has no map"},
        {map_sections(-4, -4, 8), "a.bic: the scenario has no map"},
        {map_sections(3, 3, 4), "a.bic: the map has 4 tiles, but 3x3 needs 5"},
        {map_sections(65536, 65536, 1), "a.bic: the map has 1 tiles, but 65536x65536 needs 2147483648"},
        {map_sections(4, 4, 65537), "a.bic: the map has 65537 tiles, more than the limit of 65536"},
    };
    for (const auto& [sections, error] : cases) EXPECT_EQ(load("a.bic", join({"BIC ", sections})), error);
}

// Every client asks for the races as it joins, and its backlog has room for a turn's end and the longest
// answer that the server's own limits allow, that of the cities at their widest. The widest races take some
// 230 KB each; the test of slow clients takes 82 of them. An answer as long as the limit is let through.
TEST_F(Scenarios, RulesWhoseAnswerWouldNotFitABacklogAreRefusedWithTheAnswerAndTheLimit) {
    using Vor_Config::longest_answer;
    constexpr std::size_t widest = 19559368;
    EXPECT_EQ(load("a.bic", widest_rules(83)),
              "a.bic: the answer to \"race ?\" would take 19559368 bytes, more than the limit of 19529741");
    // The second argument is the number of bytes to trim from the widest answer. Trimming 29626
    // from 19559368 leaves 19529742, one byte too many, and trimming one more below leaves exactly
    // the limit.
    EXPECT_EQ(load("a.bic", widest_rules(83, widest - longest_answer - 1)),
              fmt::format("a.bic: the answer to \"race ?\" would take {} bytes, more than the limit of {}",
                          longest_answer + 1, longest_answer));
    EXPECT_EQ(load("a.bic", widest_rules(83, widest - longest_answer)), "no error");
    EXPECT_EQ(answer_size(list_races(state)), longest_answer);
    EXPECT_EQ(load("a.bic", widest_rules(82)), "no error");

    write_file("VUD3OVI.BIC", widest_rules(83));
    // This scenario has no unit types and so takes its rules from the rules file, and the error
    // names that file and not the scenario.
    EXPECT_THAT(load("b.bic", join({"BIC ", map_sections(4, 4, 8)})),
                StartsWith("vud3ovi.bic: the answer to \"race ?\" would take 19559368 bytes"));
}

// SDL turns the signal into a quit, which the event loop would meet only after the start-up.
TEST_F(Scenarios, AQuitSignalStopsTheReadingAndLeavesNoUnpackedCopy) {
    const FFI_SDL::Library sdl = FFI_SDL::start_sdl(FFI_SDL::Display::none);
    // Raised before the load, so the quit is already pending when the reading starts. SDL has to
    // be running by then, or the signal would end the test program.
    raise(SIGINT);
    EXPECT_EQ(load("a.sav", implode(sample_saved_game(64, 64))), "a.sav: stopped by a quit");
    EXPECT_THAT(list_folder(), ElementsAre("a.sav"));
}

TEST_F(Scenarios, TheProgramServesTheDefaultOneWithoutADisplayUntilItIsInterrupted) {
    write_file("Rome.bic", sample_rules());
    unsetenv("DISPLAY");
    // With SIGINT ignored as the server starts, the kill below can stop it only if the start-up
    // changes that. Otherwise server_main would not return.
    std::signal(SIGINT, SIG_IGN);
    const std::uint16_t port = spare_port();
    // The client needs a thread of its own, because server_main keeps this one until it quits. It
    // tries again until the port is open, and interrupts the process only after it was greeted as
    // the master.
    auto greeting = std::async(std::launch::async, [port] {
        Lines lines;
        eventually([&] {
            return error_of([&] { lines = Peer::connect_to(port).lines_until("master 0"); }) == "no error";
        });
        kill(getpid(), SIGINT);
        return lines;
    });
    const std::string console = output_of([&] { Vor_ServerMain::server_main({}, port); });
    EXPECT_THAT(greeting.get(), SizeIs(4));
    EXPECT_THAT(console, AllOf(StartsWith("Welcome to Strandholm"), EndsWith("exitting ..\n")));

    // This peer already listens on the port, so the server cannot open it, and must give up with
    // an error instead of running without clients.
    const Peer squatter = Peer::listen();
    output_of([&] {
        EXPECT_EQ(error_of([&] { Vor_ServerMain::server_main({}, squatter.port()); }), "sdlNet_TCP_Open");
    });
}

} // namespace
