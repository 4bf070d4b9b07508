/*
 * Feeds whole game files, built byte by byte, to read_game_file and checks what comes of it: the
 * records, the console trace, the progress texts, the error and what is left in the folder. The
 * fixture's helpers write a file into a scratch folder, read it and keep the results for the
 * checks. The cases go from well-formed rules and saved games, plain and imploded, through the
 * copy left in tmp.dat, to damaged frames and the limits on counts and sizes. Records are compared
 * as the text that the show functions make of them.
 */
#include <climits>
#include <functional>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "base/fatal.h"
#include "bic/game_file.h"
#include "bic/summary.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "data/record_lines.h"
#include "tests/support/bytes.h"
#include "tests/support/game_files.h"
#include "tests/support/imploder.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace Vor_Bic;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Test;

// The head, then each match repeats the byte before it: 390 KB that unpack to 64 MiB.
std::string packed_run(std::string_view head, std::int64_t size) {
    // The longest length that the format's codes can give; 519 is its end code. Matches stop where
    // one more would pass `size`, and zero literals fill the rest: a head of 16 bytes and a size
    // of 1000 take one match and 466 zeros.
    constexpr int longest_match = 518;
    ImplodedStream stream;
    for (const char byte : head) stream.literal(byte);
    std::int64_t unpacked = std::ssize(head);
    for (; unpacked + longest_match <= size; unpacked += longest_match) stream.match(1, longest_match);
    for (; unpacked < size; ++unpacked) stream.literal('\0');
    return stream.finish();
}

// Rules data of one section that is skipped, as a whole file of `size` bytes.
std::string packed_rules(std::int64_t size) {
    // The head takes 16 bytes: the two tags, a count of one and the record's length. With a length
    // of size - 16 the record ends exactly with the file, so a file one byte over the size limit
    // is still well formed and fails for its size alone.
    return packed_run(join({"BIC ODDS", u32(1), u32(static_cast<int>(size - 16))}), size);
}

class GameFiles : public Test {
protected:
    // Gives the error, if any.
    std::string read(const std::string& name, std::string_view content) {
        write_file(name, content);
        return read_written(name);
    }

    // The head, then zeros up to `size`: a hole, which takes no room on the disk.
    std::string read_sparse(const std::string& name, std::string_view head, std::int64_t size) {
        write_file(name, head);
        std::filesystem::resize_file(name, size);
        return read_written(name);
    }

    std::string read_written(const std::string& name) {
        progress.clear();
        std::string error;
        const auto note = [&](int /*percent*/, const std::string& text) { progress.push_back(text); };
        // error_of stands inside output_of so that the console text is kept when the reading
        // fails. `file` is assigned only on success: after an error it still holds what an earlier
        // reading gave.
        console = output_of([&] { error = error_of([&] { file = read_game_file(name, note); }); });
        return error;
    }

    ScratchFolder folder;
    GameFile file;
    std::string console;
    std::vector<std::string> progress;
};

TEST_F(GameFiles, ARulesFileYieldsEveryFieldOfEverySection) {
    ASSERT_EQ(read("rules.BIX", sample_rules()), "no error");

    // The tile's seven values all differ, so a field read from another's place shows in the text.
    EXPECT_EQ(show_tile(file.tiles.at(0)), show_tile({3, 1, -1, 2, 4, 5, 6}));
    EXPECT_EQ(show_proto(file.protos.at(0)),
              show_proto({"Scout", "PRTO_Scout", 2, 3, 4, -1, 10, ~1U, 1, 6, 7, 9}));
    // The byte 0xE1 in the city's name must come back as it stands in the file, not turned into
    // UTF-8.
    EXPECT_EQ(
        show_race(file.races.at(0)),
        show_race(
            {{"Bogot\xE1", "Crecy"}, {"Hero"}, "Ann", "Queen", "RACE_Isle", "Islish", "Isle", "Islers"}));
    EXPECT_EQ(show_terrain(file.terrains.at(0)), show_terrain({"Moor", 1, 2, 3, 4}));
    EXPECT_EQ(show_building(file.buildings.at(0)), show_building({"Mill", 6, -1}));
    EXPECT_EQ(show_tech(file.techs.at(0)), show_tech({std::string(32, 'T'), 12}));
    EXPECT_EQ(show_sloc(file.slocs.at(0)), show_sloc({1, 2, 3, 4}));

    EXPECT_EQ(console, "parsing file \"rules.BIX\"\ndetected uncompressed BIC\n"
                       "found section VER#\nfound section CULT\nfound section WMAP\nfound section TILE\n"
                       "found section PRTO\nfound section RACE\nfound section TERR\nfound section BLDG\n"
                       "found section TECH\nfound section GAME\nfound section SLOC\n"
                       "SAV_file : \nVER# 4.1 description = About title = Title\nWMAP 2x1\nGAME turn 0\n"
                       "TILE 1\nPRTO 1\nRACE 1\nUNIT 0\nLEAD 0\nCITY 0\nTERR 1\nBLDG 1\nTECH 1\nSLOC 1\n");
    EXPECT_THAT(progress, SizeIs(12));
    EXPECT_EQ(progress.back(), "parsing - 100 % done");
}

TEST_F(GameFiles, TheSummaryQuotesAScenariosTextsThatATerminalWouldObey) {
    std::string rules = sample_rules();
    // The literal is split because a hex escape takes every hex digit that follows it, and would
    // swallow the 2. Both replacements are five bytes for five, so the frames around the texts
    // keep their lengths.
    rules.replace(rules.find("About"), 5,
                  "\x9B"
                  "2J\a\x1B");
    rules.replace(rules.find("Title"), 5, "T\x85tle");
    ASSERT_EQ(read("rules.bic", rules), "no error");
    // The escapes are decimal: 0x9B is 155 and 0x85 is 133. The \& keeps the 2 that follows from
    // being read as a further digit of 155; the t after 133 needs none.
    EXPECT_THAT(console, HasSubstr("VER# 4.1 description = \"\\155\\&2J\\a\\ESC\" title = \"T\\133tle\"\n"));
}

TEST_F(GameFiles, ASavedGameYieldsItsOwnWorldOnTopOfItsRules) {
    ASSERT_EQ(read("game.sav", sample_saved_game(4, 3)), "no error");

    EXPECT_THAT(file.game.values, AllOf(SizeIs(82), Contains(1), Contains(82)));
    EXPECT_EQ(show_leader(file.leaders.at(31)), show_leader({31, 7, -1}));
    // The last three values, 7, 0x11 and 0x22, are not in the tile of the rules, so this one comes
    // from the saved game's own map.
    EXPECT_EQ(show_tile(file.tiles.at(0)), show_tile({3, 1, -1, 2, 4, 5, 6, 7, 0x11, 0x22}));
    EXPECT_EQ(show_unit(file.units.at(1)), show_unit({2, 4, 5, -2, 3, 8, 6, 7}));
    // The game takes no city from a saved game, and so does not read its name.
    EXPECT_EQ(show_city(file.cities.at(0)), show_city({1, 65535, 3, "", 200, 6, 5, 7, 1, {0, 2}}));

    EXPECT_THAT(console, HasSubstr("detected uncompressed SAV\nparser_bic\nfound section VER#\n"));
    EXPECT_THAT(console,
                HasSubstr("parser_section_sav_game\ngoto GAME\nparser_section_sav_lead\n"
                          "parser_section_sav_wrld\nparser_section_sav_tile\nparser_section_sav_unit\n"
                          "goto UNIT\nmany4x UNIT\nparser_section_sav_city\nSAV_file : \n"));
    // Half the squares of a 4 by 3 map are tiles: 4 * 3 / 2 = 6.
    EXPECT_THAT(console,
                HasSubstr("WMAP 4x3\nGAME turn 42\nTILE 6\nPRTO 1\nRACE 1\nUNIT 2\nLEAD 32\nCITY 1\n"));
    // Twenty reports, five of which fall in a percent already told.
    EXPECT_THAT(progress, SizeIs(15));
    EXPECT_EQ(progress.front(), "parsing - 0 % done");
}

TEST_F(GameFiles, AnImplodedFileReadsTheSameAndLeavesOnlyItsPlainCopy) {
    // No process holds this file, and its name has the form of a staged one, so a later reading
    // sweeps it away; the folder's listing below shows it gone.
    write_file(".staged-0123456789abcdef", "what a killed reader left");
    const std::string plain = sample_saved_game(4, 3);
    // The plain reading comes first, to give the summary that both packed forms must print again.
    read("game.sav", plain);
    const std::string summary = show_game_file(file);

    for (const auto& [literals, mode] : {std::pair(Literals::plain, '0'), std::pair(Literals::coded, '1')}) {
        const std::string traced =
            fmt::format("compressed SAV\nlit= {}\ndict= 6\nend code !\nparser_bic\n", mode);
        ASSERT_EQ(read("game.sav", implode(plain, literals)), "no error") << mode;
        EXPECT_THAT(console, AllOf(HasSubstr(traced), HasSubstr(summary)));
        EXPECT_THAT(progress, Contains("unpacking - 100 % done"));
    }

    // Here the packing is whole and its content is cut, so the error names the unpacked data; in
    // the next line the packed file itself is cut, and the plain name stands.
    EXPECT_EQ(read("game.sav", implode(plain.substr(0, 900))), "game.sav (unpacked): unexpected end of file");
    EXPECT_EQ(read("game.sav", implode(plain).substr(0, 90)), "game.sav: unexpected end of file");
    EXPECT_THAT(list_folder(), ElementsAre("game.sav", "tmp.dat"));
    // Neither of the two failed readings has touched the copy that the last good one left.
    EXPECT_EQ(read_file("tmp.dat"), plain);
}

// The copy is there for other programs, and whole once it has its name: a folder that cannot be synced after
// that stops no reading.
TEST_F(GameFiles, AnUnpackingIsReadWhereTheFolderCannotBeSynced) {
    const std::string plain = sample_saved_game(4, 3);
    read("game.sav", plain);
    const std::string summary = show_game_file(file);
    write_file("game.sav", implode(plain));

    // What a child process stores in the fixture is lost to this one, so the child hands back its
    // error and its trace as one string.
    const std::string reading = in_child_process([] {
        refuse_system_call(SYS_fsync);
        std::string error;
        const std::string traced = output_of([&] { error = error_of([] { read_game_file("game.sav"); }); });
        return error + "\n" + traced;
    });
    EXPECT_THAT(reading, StartsWith("no error\n"));
    EXPECT_THAT(reading,
                HasSubstr("tmp.dat is written, but the folder could not be synced: Input/output error\n" +
                          summary + "\n"));
    EXPECT_EQ(read_file("tmp.dat"), plain);
    EXPECT_THAT(list_folder(), ElementsAre("game.sav", "tmp.dat"));
}

// The game replaces only a copy that it unpacked: anything else of that name stays, and the reading stops.
TEST_F(GameFiles, AnUnpackingReplacesNoFileButAnEarlierCopy) {
    const std::string plain = sample_saved_game(4, 3);
    // An empty file counts as someone else's too.
    for (const std::string theirs : {"", "turn 7\r\n"}) {
        write_file("tmp.dat", theirs);
        EXPECT_EQ(read("game.sav", implode(plain)),
                  "tmp.dat holds no copy that the game unpacked, and stays as it is")
            << theirs;
        EXPECT_EQ(read_file("tmp.dat"), theirs);
    }
    std::filesystem::remove("tmp.dat");
    std::filesystem::create_directory("tmp.dat");
    EXPECT_EQ(read("game.sav", implode(plain)), "tmp.dat: not a regular file");
    std::filesystem::remove("tmp.dat");

    // A plain rules file passes for an earlier copy, although the file now unpacked is a saved
    // game.
    write_file("tmp.dat", sample_rules());
    ASSERT_EQ(read("game.sav", implode(plain)), "no error");
    EXPECT_EQ(read_file("tmp.dat"), plain);
    EXPECT_THAT(list_folder(), ElementsAre("game.sav", "tmp.dat"));
}

TEST_F(GameFiles, AnotherReaderInTheSameFolderDoesNotDisturbAnUnpacking) {
    write_file("ours.bic", implode(sample_rules()));
    // These four bytes are a complete rules file without sections, so the inner reading succeeds.
    write_file("theirs.bic", implode("BIC "));
    // Each progress report of the outer reading runs a whole inner one, which unpacks in the same
    // folder. The outer one must go on from its own data and give its own copy the name last.
    output_of(
        [&] { file = read_game_file("ours.bic", [](int, const auto&) { read_game_file("theirs.bic"); }); });
    EXPECT_THAT(file.slocs, SizeIs(1));
    EXPECT_EQ(read_file("tmp.dat"), sample_rules());
}

TEST_F(GameFiles, OddButLegalFramesAreRead) {
    // This section has eight bytes between its tag and its count.
    const std::string old_cult = join({"CULT", "8 bytes!", u32(0)});
    // The first record's 60 bytes end before its number, which stands 64 bytes in. It is read past
    // the record's end: the next record's length takes bytes 60 to 63, and the 5 that opens that
    // record follows.
    const std::string short_techs = section("TECH", {record(60, {{0, "Short"}}), record(68, {{0, u32(5)}})});
    // Neither a count of -1 nor a length of -9 in a section that is skipped is an error.
    const std::string nothing = join({"PRTO", u32(-1), "ODDS", u32(1), u32(-9), "VER#", u32(0)});
    ASSERT_EQ(read("a.bic", join({"BIC ", old_cult, section("TECH", {record(68)}), short_techs, nothing})),
              "no error");
    // Two, not three: the later TECH section replaces the earlier one.
    ASSERT_THAT(file.techs, SizeIs(2));
    EXPECT_EQ(show_tech(file.techs[0]), show_tech({"Short", 5}));
}

// However many sections a file holds, each kind is named once on the console, and each percent is told once.
TEST_F(GameFiles, ManySmallSectionsCostTheConsoleAndTheProgressNoMoreThanAFew) {
    std::string many = sample_rules();
    for (int copy = 0; copy < 100'000; ++copy) many += join({"GAME", u32(0), "ODDS", u32(0)});
    ASSERT_EQ(read("a.bic", many), "no error");

    // The sample alone prints these 27 lines: two on opening, eleven for its sections and fourteen
    // of summary. The ODDS sections add none.
    EXPECT_THAT(split_lines(console), AllOf(Contains("found section GAME").Times(1), SizeIs(27)));
    // From 0 to 100 there are 101 percents.
    EXPECT_THAT(progress, SizeIs(Le(101)));
    EXPECT_THAT(std::set(progress.begin(), progress.end()), SizeIs(progress.size()));
    EXPECT_EQ(progress.back(), "parsing - 100 % done");
}

TEST_F(GameFiles, ThePercentDoesNotWrapInALargeFile) {
    // 22,000,000 times 100 is 2,200,000,000, more than an int of 32 bits holds, so a percent
    // reckoned in one would wrap.
    ASSERT_EQ(read("a.bic", join({"BIC ", section("ODDS", {record(22'000'000)})})), "no error");
    EXPECT_THAT(progress, ElementsAre("parsing - 100 % done"));
}

TEST_F(GameFiles, DamageEndsInAnErrorThatSaysWhatIsWrong) {
    // It follows the damaged record, so that a count too large for its record is caught by the
    // record's bounds and not by the end of the file.
    const std::string padding = record(400);
    std::string huge_name = sample_saved_game(2, 2);
    // The four bytes before the name are its length.
    huge_name.replace(huge_name.find("N\xEEmes") - 4, 4, u32(INT_MAX));
    std::string looping_unit = sample_saved_game(2, 2);
    // A length of -8 leads from behind the length back to the tag, past four bytes of each, where
    // the same UNIT would be found again without end.
    looping_unit.replace(looping_unit.find("UNIT") + 4, 4, u32(-8));

    // Positions count from the start of the file: a section's count stands at byte 8, the first
    // record's length at 12 and its content at 16. In the RACE cases u32(0) + u32(1) joins two
    // strings: no cities, then one hero at byte 20. The last two cases have a head that is nearly
    // a packed one: the first byte may be 0 or 1, the second 4 to 6.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"a.bicx", sample_rules(), "unknow filename!"},
        {"a.bic", "BIC", "a.bic: unexpected end of file"},
        {"a.bic", "BIC\n", R"(wanted ["BICX","BIC "], found "BIC\n")"},
        {"a.sav", implode("CIV4...."), R"(wanted "CIV3", found "CIV4")"},
        {"a.bic", join({"BIC GAME", u32(INT_MAX), u32(-4)}), "a.bic: negative length"},
        {"a.bic", join({"BIC SLOC", u32(1), u32(-4), padding}), "a.bic: negative length"},
        {"a.bic", join({"BIC TILE", u32(INT_MAX), padding}), "a.bic: 2147483647 TILE records at byte 8"},
        {"a.bic", join({"BIC ", section("RACE", {u32(1)}), padding}), "a.bic: the count at byte 16 exceeds"},
        {"a.bic", join({"BIC ", section("RACE", {u32(0) + u32(1)}), padding}), "a.bic: the count at byte 20"},
        {"a.bic", join({"BIC ", section("TERR", {u32(INT_MAX)}), padding}), "a.bic: the count"},
        {"a.bic", join({"BIC ", section("WMAP", {u32(2)}), padding}), "a.bic: the count"},
        {"a.bic", sample_rules().substr(0, sample_rules().size() - 1), "a.bic: unexpected end of file"},
        {"a.sav", huge_name, "a.sav: unexpected end of file"},
        {"a.sav", looping_unit, "a.sav: negative length"},
        {"a.sav", "game game 1 2 3\n", "a.sav: neither a plain game file nor a packed one"},
        {"a.bic", bytes({2, 6, 0, 0}), "a.bic: neither a plain game file nor a packed one"},
        {"a.bic", bytes({0, 7, 0, 0}), "a.bic: neither a plain game file nor a packed one"},
    };
    for (const auto& [name, content, error] : cases) EXPECT_THAT(read(name, content), StartsWith(error));
}

// A negative count lists nothing, and the reading goes on after it; what then fails names it as well.
TEST_F(GameFiles, AFailureAfterANegativeCountNamesIt) {
    // It promises one tile and ends, so each case fails after its negative count. Where two counts
    // are negative, the first is named.
    const std::string cut = "TILE" + u32(1);
    const std::pair<std::string, const char*> cases[] = {
        {join({"BIC TILE", u32(INT_MIN), cut}), "-2147483648 TILE records at byte 8"},
        {join({"BIC PRTO", u32(-1), cut}), "-1 PRTO records at byte 8"},
        {join({"BIC GAME", u32(-1), cut}), "-1 GAME records at byte 8"},
        {join({"BIC CULT", "8 bytes!", u32(-1), cut}), "-1 CULT records at byte 16"},
        {join({"BIC ODDS", u32(-1), cut}), "-1 ODDS records at byte 8"},
        {join({"BIC ODDS", u32(-1), "PRTO", u32(-2), cut}), "-1 ODDS records at byte 8"},
    };
    for (const auto& [content, count] : cases) {
        EXPECT_EQ(
            read("a.bic", content),
            fmt::format("a.bic: unexpected end of file, after {}, a count that is negative, read as none",
                        count));
    }
    // Where nothing fails afterwards, the negative count is no error at all.
    ASSERT_EQ(read("a.bic", join({"BIC TILE", u32(INT_MIN), "ODDS", u32(0)})), "no error");
    EXPECT_THAT(file.tiles, IsEmpty());
}

TEST_F(GameFiles, WhatIsNoRegularFileIsRefusedAsSuchWithoutBlocking) {
    // Opening a pipe to read waits for a writer, and none comes here, so a reader that opened it
    // plainly would hang.
    mkfifo("pipe.bic", 0600);
    std::filesystem::create_directory("folder.sav");
    for (const std::string name : {"pipe.bic", "folder.sav"})
        EXPECT_EQ(read_written(name), name + ": not a regular file");
}

// The messages stay as they were, and a line before each names the file and says why it is not read.
TEST_F(GameFiles, AFileOfAnotherKindIsNamedWithWhatIsRead) {
    const auto head_of = [](const std::string& bytes) { return quoted_text(bytes.substr(0, 4)); };
    // Unpacked once, this gives implode(sample_rules()), so the bytes found in place of a tag are
    // the head of that inner stream.
    const std::string rules_twice = implode(implode(sample_rules()));
    const std::string game_twice = implode(implode(sample_saved_game(2, 2)));
    const std::tuple<const char*, std::string, std::string, const char*> cases[] = {
        {"one", "game game w=4 h=2\n", "unknow filename!",
         "one: only files named with one of .bic, .bix, .sav are read, in either case\n"},
        {"a.bic", rules_twice,
         fmt::format(R"(wanted ["BICX","BIC "], found {})", head_of(implode(sample_rules()))),
         "a.bic: it unpacks to a packed file, and a file packed twice is not read\n"},
        {"a.sav", game_twice,
         fmt::format(R"(wanted "CIV3", found {})", head_of(implode(sample_saved_game(2, 2)))),
         "a.sav: it unpacks to a packed file, and a file packed twice is not read\n"},
        {"a.bix", implode("CIV3...."), R"(wanted ["BICX","BIC "], found "CIV3")",
         "a.bix: it unpacks to something other than a BIC file\n"},
    };
    for (const auto& [name, content, error, line] : cases) {
        EXPECT_EQ(read(name, content), error) << name;
        EXPECT_THAT(console, EndsWith(line)) << name;
    }
}

TEST_F(GameFiles, ASavedGameCutAnywhereIsRefused) {
    const std::string whole = sample_saved_game(2, 2);
    // Steps of seven bytes put the cuts at every offset within a field of four: 0, 3, 2, 1 and
    // round again.
    for (std::size_t size = 0; size < whole.size(); size += 7)
        ASSERT_THAT(read("a.sav", whole.substr(0, size)), StartsWith("a.sav: unexpected end of file"))
            << size;
}

TEST_F(GameFiles, EveryCountThatAListIsMadeByHasALimit) {
    const auto rules_section = [](std::string_view tag) {
        return [tag](int count) { return join({"BIC ", tag, u32(count)}); };
    };
    // `before` counts of zero come ahead of the one under test: none for the city names, one for
    // the hero names, which moves the count from byte 16 to 20. The record holds room for every
    // name it claims, so that the limit is what refuses it and not the record's size.
    const auto race_names = [](int before, int width) {
        return [before, width](int count) {
            const std::string names(std::size_t(count) * width + 256, '\0');
            return join(
                {"BIC ", section("RACE", {join({std::string(4 * before, '\0'), u32(count), names})})});
        };
    };
    const auto saved = [](std::string_view tag) {
        return [tag](int count) { return crowded_saved_game(tag, count); };
    };

    const std::tuple<std::function<std::string(int)>, int, std::string> cases[] = {
        {rules_section("VER#"), max_value_records, "a.bic: {} VER# records at byte 8"},
        {rules_section("WMAP"), max_value_records, "a.bic: {} WMAP records at byte 8"},
        {rules_section("TILE"), max_file_tiles, "a.bic: {} TILE records at byte 8"},
        {rules_section("PRTO"), max_file_protos, "a.bic: {} PRTO records at byte 8"},
        {rules_section("RACE"), max_file_races, "a.bic: {} RACE records at byte 8"},
        {rules_section("TERR"), max_file_terrains, "a.bic: {} TERR records at byte 8"},
        {rules_section("BLDG"), max_file_buildings, "a.bic: {} BLDG records at byte 8"},
        {rules_section("TECH"), max_file_techs, "a.bic: {} TECH records at byte 8"},
        {rules_section("SLOC"), max_file_slocs, "a.bic: {} SLOC records at byte 8"},
        {race_names(0, 24), max_race_names, "a.bic: {} city names at byte 16"},
        {race_names(1, 32), max_race_names, "a.bic: {} hero names at byte 20"},
        {saved("TILE"), max_file_tiles, "a.sav: TILE records at byte "},
        {saved("UNIT"), max_file_units, "a.sav: UNIT records at byte "},
        {saved("CITY"), max_file_cities, "a.sav: CITY records at byte "},
        {saved("BINF"), max_file_buildings, "a.sav: {} building entries at byte "},
    };
    // At its limit a file reads on, and may end for want of records; one more is refused at once.
    for (const auto& [make, limit, error] : cases) {
        // Each expected text opens with the file's name, five characters long, and its ending
        // decides how the file is read.
        const std::string name = error.substr(0, 5);
        EXPECT_THAT(read(name, make(limit)), Not(HasSubstr("limit"))) << error;
        // Where the expected text has no {}, as for a saved game's tiles, units and cities, the
        // count passed here is simply ignored.
        EXPECT_THAT(read(name, make(limit + 1)),
                    AllOf(StartsWith(fmt::format(fmt::runtime(error), limit + 1)),
                          EndsWith(fmt::format(", more than the limit of {}", limit))));
    }
}

TEST_F(GameFiles, TheLargestMapLoads) {
    // 512 * 256 / 2 = 65536 tiles.
    ASSERT_EQ(read("game.sav", sample_saved_game(512, 256)), "no error");
    EXPECT_THAT(file.tiles, SizeIs(max_tiles));
}

TEST_F(GameFiles, AnUnpackingStopsAtItsLimitAndAtAWrongHead) {
    ASSERT_EQ(read("a.bic", packed_rules(max_unpacked_size)), "no error");
    // One byte more, in a file that is otherwise well formed. The listing below shows that the
    // failure leaves no staged file, while the copy from the reading before stays.
    EXPECT_EQ(read("a.bic", packed_rules(max_unpacked_size + 1)),
              "a.bic: unpacks to more than the limit of 67108864 bytes");
    EXPECT_THAT(list_folder(), ElementsAre("a.bic", "tmp.dat"));

    // The first block is checked before it is written, long before the first report of progress. Not a byte
    // of it reaches the disk: where none would fit, the head is still what the reading fails at.
    EXPECT_EQ(read("a.sav", packed_rules(max_unpacked_size)), R"(wanted "CIV3", found "BIC ")");
    EXPECT_THAT(progress, IsEmpty());
    with_full_disk(0, [] {
        EXPECT_EQ(error_of([] { output_of([] { read_game_file("a.sav"); }); }),
                  R"(wanted "CIV3", found "BIC ")");
    });
    EXPECT_THAT(list_folder(), ElementsAre("a.bic", "a.sav", "tmp.dat"));
    EXPECT_EQ(read("a.bic", packed_run("CIV3", 1 << 20)), R"(wanted ["BICX","BIC "], found "CIV3")");
    EXPECT_THAT(progress, IsEmpty());
}

// Each record takes as little as the four bytes of its length, so the file's size is what bounds a reading.
TEST_F(GameFiles, APlainFileIsBoundedAsAnUnpackedOneIs) {
    // The record's length fills the file to its last byte, so that a file exactly at the limit
    // reads without error.
    const std::string one_record = join({"BIC ODDS", u32(1), u32(static_cast<int>(max_unpacked_size - 16))});
    ASSERT_EQ(read_sparse("a.bic", one_record, max_unpacked_size), "no error");

    // Each record would be four zero bytes, a length of nothing. With the twelve bytes of head the
    // file is 8,589,934,600 bytes long, which is why its size is reckoned in 64 bits.
    const std::string endless = join({"BIC ODDS", u32(INT_MAX)});
    const std::tuple<const char*, std::string, std::int64_t> cases[] = {
        {"a.bic", one_record, max_unpacked_size + 1},
        {"a.bix", endless, std::int64_t{INT_MAX} * 4 + 12},
        {"a.sav", "CIV3", max_unpacked_size + 1},
    };
    for (const auto& [name, head, size] : cases) {
        EXPECT_EQ(read_sparse(name, head, size),
                  fmt::format("{}: it is {} bytes long, more than the limit of 67108864 bytes", name, size));
        EXPECT_THAT(console, Not(HasSubstr("found section"))) << size;
    }
}

TEST_F(GameFiles, AReadingThatItsProgressActionEndsLeavesNoCopy) {
    write_file("a.bic", packed_rules(1 << 20));
    std::vector<std::string> staged;
    // The listing is taken while the unpacking is under way, when its copy still has a staged
    // name; the error raised here must then take that file away.
    const auto stop = [&](int /*percent*/, const std::string& /*text*/) {
        staged = list_folder();
        Vor_Base::fatal("stopped");
    };
    EXPECT_EQ(error_of([&] { output_of([&] { read_game_file("a.bic", stop); }); }), "stopped");
    EXPECT_THAT(staged, ElementsAre(StartsWith(".staged-"), "a.bic"));
    EXPECT_THAT(list_folder(), ElementsAre("a.bic"));
}

// Unpacked, this would be four million races.
TEST_F(GameFiles, AnImplodedFileOfEmptyRecordsIsRefusedAtItsCount) {
    // 4,194,304 records of four bytes are 16 MiB, well within the size limit, so only the limit on
    // the count can stop them.
    constexpr int count = 1 << 22;
    const std::string races = join({"BIC RACE", u32(count), std::string(std::size_t{count} * 4, '\0')});
    EXPECT_EQ(read("a.bic", implode(races)),
              "a.bic (unpacked): 4194304 RACE records at byte 8, more than the limit of 256");
}

} // namespace
