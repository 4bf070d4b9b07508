/*
 * Pins the text form of the game's records: what each prints, what its reader accepts and what a
 * failure leaves behind. Most records go through expect_line, which prints one, reads the line
 * back and then reads it cut short. The other tests cover default values, forms that are only
 * printed, the places where white space may stand, the report of a failure and the packed form of
 * a tile. Readers do not throw on bad text but return a default record, so the tests recognise a
 * failure by its default values.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/packed_tile.h"
#include "data/record_lines.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Data;

// Records are compared by their printed text. The last key's '=' must be the last in the line,
// because the third check cuts there.
template <class Record>
void expect_line(const Record& record, const std::string& line, std::string (*show)(const Record&),
                 Record (*read)(std::string_view)) {
    EXPECT_EQ(show(record), line);
    // Text after the record is ignored, not refused.
    EXPECT_EQ(show(read(line + " and more")), line);
    // A leader's line becomes "leader id=1 race=2 capitale", for example. The fields already read
    // must not show in the result.
    EXPECT_EQ(show(read(line.substr(0, line.rfind('=')))), show(Record{})) << "a failure gives the default";
}

TEST(RecordLines, EveryRecordPrintsItsFieldsInOrderAndReadsBack) {
    expect_line<Terrain>({"Moor", 1, 2, 3, -4},
                         R"(terrain name="Moor" movement_cost=1 food=2 shields=3 commerce=-4)", show_terrain,
                         read_terrain);
    expect_line<Building>({"Mill", 1, 2}, R"(building name="Mill" cost=1 required_advance=2)", show_building,
                          read_building);
    // The lowest int: its magnitude, 2147483648, does not fit in an int, so a reader cannot form
    // it there and negate it afterwards.
    expect_line<Tech>({"", INT_MIN}, R"(tech name="" cost=-2147483648)", show_tech, read_tech);
    expect_line<Unit>({1, 2, 3, 4, 5, 6, 7, 8}, "unit id=1 owner=2 proto=3 x=4 y=5 moved=6 rank=7 hits=8",
                      show_unit, read_unit);
    expect_line<Leader>({1, 2, 3}, "leader id=1 race=2 capitale=3", show_leader, read_leader);
    expect_line<Game>({1, 2, {0xA, ~0U}, 3}, "game w=1 h=2 tech=[0x0000000a,0xffffffff] turn=3", show_game,
                      read_game);
    expect_line<City>({1, 2, 3, "O\"x", 4, 5, 6, 7, 8, {9, -1}},
                      R"(city id=1 name="O\"x" x=2 y=3 owner=4 shield=5 food=6 build_id=7 build_type=8 )"
                      "building=[9,-1]",
                      show_city, read_city);
    // The struct holds its two lists first, but they are printed last. The byte 0xE1 is written as
    // its decimal code, 225.
    expect_line<Race>({{"Bogot\xE1", ""}, {}, "a", "b", "c", "d", "e", "f"},
                      R"(race leader_name="a" leader_title="b" civilopedia_entry="c" adjective="d" )"
                      R"(civilization_name="e" noun="f" city_name=["Bogot\225",""] hero_name=[])",
                      show_race, read_race);
    // The values follow the struct, where defense stands before attack, while the line prints
    // attack first. Hence 1 and 2 appear exchanged.
    expect_line<Proto>(
        {"a", "b", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        R"(proto name="a" civilopedia_entry="b" attack=2 defense=1 movement=3 required=4 class=5 )"
        "available_to=0x00000006 shield_cost=7 abilities=0x00000008 strategy=0x00000009 "
        "orders=0x0000000a",
        show_proto, read_proto);
}

TEST(RecordLines, DefaultsAndPrintOnlyForms) {
    EXPECT_EQ(show_city(default_city),
              R"(city id=-1 name="" x=0 y=0 owner=0 shield=0 food=0 build_id=0 build_type=2 building=[])");
    EXPECT_EQ(show_leader(default_leader), "leader id=-1 race=-1 capitale=-1");
    EXPECT_EQ(show_player_line({}), R"(player id=-1 name="none" race=0 capitale=-1)");
    // The length fits 256 words of tech: 11 characters each with the comma, less the last comma,
    // make 2815, and the rest of the line adds 27.
    EXPECT_EQ(show_game(default_game).size(), 2842U);
    EXPECT_EQ(show_sloc({1, 2, 3, 4}), "SLOC owner_type=1 owner=2 x=3 y=4");
    EXPECT_EQ(show_tile({1, 2, -1, 4, 5, 6, 7, 8, 9, 10}),
              "tile  file=1 river=2 resource=-1 image=4 overlays=5 terrain=6 bonuses=7 extra=8 "
              "explored=0x00000009 fow=0x0000000a");
    EXPECT_EQ(show_unit_list({}), "[]");
    EXPECT_EQ(show_unit_list(std::vector<Unit>(2)),
              std::string("[") + show_unit({}) + ',' + show_unit({}) + ']');
}

TEST(RecordLines, WhiteSpaceIsAllowedBeforeAKeyAndNowhereElse) {
    // The key words and brackets separate the fields well enough without spaces. Leading zeros,
    // capital hexadecimal digits and the byte 0xA0 as a space are accepted too. Since turn comes
    // last, reading 3 shows that the whole line was understood.
    for (const char* line : {"gamew=1h=2tech=[]turn=3", "game\t w=1\r\nh=02\xA0tech=[0xABCDEF01] turn=3"})
        EXPECT_EQ(read_game(line).turn, 3) << line;

    // Each line breaks one rule, and the turn of 0 is the default that a failure gives.
    for (const char* line : {
             " game w=1 h=2 tech=[] turn=3",
             "game w =1 h=2 tech=[] turn=3",
             "game w= 1 h=2 tech=[] turn=3",
             "game w=+1 h=2 tech=[] turn=3",
             "game h=2 w=1 tech=[] turn=3",
             "game W=1 h=2 tech=[] turn=3",
             "game w=1 h=2 tech=[ ] turn=3",
             "game w=1 h=2 tech=[0x00000000,] turn=3",
             "game w=1 h=2 tech=[0X00000000] turn=3",
             "game w=1 h=2 tech=[0x0000000] turn=3",
             "game w=1 h=2 tech=[0x000000000] turn=3",
         })
        EXPECT_EQ(read_game(line).turn, 0) << line;
}

TEST(RecordLines, AFailureTellsWhereTheTextLeftTheGrammar) {
    Parser in("test", "leader id=1\n raze=2");
    leader_parser(in);
    ASSERT_TRUE(in.failure());
    // In the second line the space is column 1, 'r' 2, 'a' 3 and 'z' 4: the report points at the
    // first wrong character, not at the start of the key.
    EXPECT_EQ(in.failure()->report(), R"("test" (line 2, column 4): unexpected 'z'; expecting "race")");
}

TEST(PackedTile, KeepsTheLowByteOfEachNumberAndBothMasksWhole) {
    // Eight numbers of two digits and two masks of eight make 32 digits. 256 becomes 00, -1
    // becomes ff, and 300, which is 0x12C, becomes 2c.
    EXPECT_EQ(pack_tile({1, 256, -1, 300, 5, 6, 7, 8, 0x89ABCDEF, ~0U}), "0100ff2c0506070889abcdefffffffff");
    // Bytes are read back without a sign, so the -1 packed above returns as 255. Capital digits
    // and text after the 32nd digit do no harm.
    EXPECT_EQ(show_tile(read_tile_packed("0100FF2c0506070889abcdefffffffff99")),
              show_tile({1, 0, 255, 44, 5, 6, 7, 8, 0x89ABCDEF, ~0U}));
    // One digit short here and a wrong digit below. Both texts begin with 01, so a file of 0 shows
    // that nothing of them was kept.
    EXPECT_EQ(read_tile_packed("0100ff2c0506070889abcdeffffffff").file, 0);
    EXPECT_EQ(read_tile_packed("01g0ff2c0506070889abcdefffffffff").file, 0);
}

} // namespace
