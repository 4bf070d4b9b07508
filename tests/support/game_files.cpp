/*
 * Builds rules and saved games as byte strings, either small with known values or filled up to a
 * limit. The pieces nest: framed puts a length before a body, block a tag before that, and section
 * a tag and a count before several framed records. Sample and widest rules share rules_with_races
 * and differ in their races. sample_saved_game puts the sample rules before a world, tiles, units
 * and a city, and crowded_saved_game inserts empty records into its result, so it depends on how
 * many the sample holds.
 */
#include "tests/support/game_files.h"

#include <algorithm>
#include <random>

#include "base/fatal.h"
#include "data/limits.h"
#include "tests/support/bytes.h"

namespace Vor_Test {
namespace {

std::string block(std::string_view tag, std::string_view body) {
    return join({tag, framed(body)});
}

// Two counted lists, of 24-byte city names and 32-byte hero names, come before the fixed 230
// bytes, so the place of those depends on both counts. The accented letters are single bytes above
// 127, which are not valid UTF-8.
std::string sample_race() {
    return join({u32(2), record(24, {{0, "Bogot\xE1"}}), record(24, {{0, "Cr\xE9\xE7y"}}), u32(1),
                 record(32, {{0, "Hero"}}),
                 record(230, {{0, "Ann"},
                              {32, "Queen"},
                              {56, "RACE_Isle"},
                              {88, "Islish"},
                              {128, "Isle"},
                              {168, "Islers"}})});
}

// No two of the numbers are equal, so a field that is read from another's offset shows in a test.
std::string sample_proto() {
    return record(160, {{4, "Scout"},
                        {36, "PRTO_Scout"},
                        {80, u32(1)},
                        {84, u32(2)},
                        {92, u32(3)},
                        {108, u32(4)},
                        {112, u32(-1)},
                        {132, u32(6)},
                        {136, u32(7)},
                        {140, u32(-2)},
                        {144, u32(9)},
                        {152, u32(10)}});
}

// Every name fills its field with a character that its line writes in four. Its line is narrower by three
// bytes for each of those characters that a plain letter takes the place of, and by four for each name that
// ends a character early.
std::string widest_race(std::size_t narrower = 0) {
    // Since 4 is one more than 3, ending narrower % 3 names early leaves a rest that plain letters
    // can make up in threes. For 7 that is one name and (7 - 4) / 3 = 1 letter, for 8 two names
    // and no letter. 1, 2 and 5 cannot be made up; the check also keeps the unsigned subtraction
    // from wrapping.
    const std::size_t ended_early = narrower % 3;
    if (narrower < 4 * ended_early) Vor_Base::fatal("no race is narrower by {} bytes", narrower);
    std::string cities(std::size_t{24} * Vor_Config::max_race_names, '\x85');
    std::string heroes(std::size_t{32} * Vor_Config::max_race_names, '\x85');
    std::fill_n(cities.begin(), (narrower - 4 * ended_early) / 3, 'a');
    // A null in the last of a hero's 32 bytes leaves a name of 31 characters.
    for (std::size_t name = 0; name < ended_early; ++name) heroes[32 * name + 31] = '\0';
    return join({u32(Vor_Config::max_race_names), cities, u32(Vor_Config::max_race_names), heroes,
                 record(230, {{0, "Ann"}})});
}

// Sections with mere filler stand between those with fields, so a reader has to step over them by
// their counts and lengths to find the next tag.
std::string rules_with_races(const std::vector<std::string>& races) {
    return join({
        "BICX",
        section("VER#", {record(720, {{8, u32(4)}, {12, u32(1)}, {16, "About"}, {656, "Title"}})}),
        section("CULT", {"passed over"}),
        section("ODDS", {"unknown", ""}),
        section("WMAP", {record(50, {{0, u32(3)}, {20, u32(1)}, {40, u32(2)}}), record(32)}),
        section("TILE", {bytes({1, 0, 255, 255, 255, 255, 2, 3, 0, 0, 4, 5, 6, 99})}),
        section("PRTO", {sample_proto()}),
        section("RACE", races),
        section("TERR",
                {record(102, {{0, u32(9)}, {6, "Moor"}, {86, join({u32(1), u32(2), u32(3), u32(4)})}})}),
        section("BLDG", {record(220, {{64, "Mill"}, {144, u32(6)}, {216, u32(-1)}})}),
        section("TECH", {record(100, {{0, std::string(40, 'T')}, {64, u32(12)}})}),
        section("GAME", {"passed over"}),
        section("SLOC", {join({u32(1), u32(2), u32(3), u32(4), "tail"})}),
    });
}

// All tiles but the first vary about as much as those of a real map, which matters to the unpacker's speed.
std::string saved_tiles(int count) {
    std::string tiles = join({
        block("TILE",
              record(36, {{0, bytes({1})}, {4, u32(-1)}, {12, bytes({2, 3})}, {16, bytes({4, 5, 6, 7})}})),
        block("TILE", record(132, {{0, u32(0x11)}, {4, u32(0x20)}, {8, u32(-1)}, {12, u32(0x02)}})),
    });
    // The fixed seed gives the same tiles in every run. The remainder is used because the standard
    // distributions may give different numbers in different libraries, and the braced lists below
    // evaluate their calls from left to right.
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    for (int index = 1; index < count; ++index) {
        // A tile is a pair of TILE blocks, of 36 and 132 bytes. Multiplying by 17 repeats a number
        // in both halves of a byte, as 5 * 17 = 0x55, and index / 500 changes only once in 500
        // tiles.
        tiles += block("TILE", record(36, {{4, u32(-1)},
                                           {12, bytes({below(81), below(9)})},
                                           {17, bytes({below(12) * 17})},
                                           {24, u16(index / 500)}}));
        tiles += block("TILE", record(132, {{0, u32(below(4))}, {4, u32(below(2))}, {20, u16(below(300))}}));
    }
    return tiles;
}

std::string saved_unit(int id) {
    return block("UNIT", record(60, {{0, u32(id)},
                                     {4, u32(-2)},
                                     {8, u32(3)},
                                     {20, u32(4)},
                                     {32, u32(5)},
                                     {36, u32(6)},
                                     {44, u32(7)},
                                     {48, u32(8)}}));
}

// The city is a run of blocks whose order matters: five CITY blocks, of which the first and last
// carry fields here, then the rest. The name ends at byte 5 and "junk" starts at byte 7, so it
// shows if a reader takes in more than the name. BINF has no length of its own; its second number
// counts the entries of 12 bytes, where -1 in the middle marks an absent one.
std::string saved_city() {
    const std::string present = join({u32(9), u32(0), u32(9)});
    const std::string absent = join({u32(9), u32(-1), u32(9)});
    return join({
        block("CITY", record(52, {{0, u32(1)},
                                  {4, u16(65535)},
                                  {6, u16(3)},
                                  {8, bytes({200})},
                                  {32, u32(5)},
                                  {36, u32(6)},
                                  {44, u32(7)},
                                  {48, u32(1)}})),
        block("CITY", "a"),
        block("CITY", ""),
        block("CITY", "bc"),
        block("CITY", record(24, {{0, "N\xEEmes"}, {7, "junk"}})),
        block("POPD", "12"),
        block("CTZN", "one"),
        block("CTZN", "two"),
        "BINF",
        u32(4),
        u32(3),
        present,
        absent,
        present,
        block("BITM", "x"),
        block("DATE", "y"),
    });
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    for (int copy = 0; copy < count; ++copy) text += piece;
    return text;
}

} // namespace

std::string framed(std::string_view body) {
    return join({u32(body.size()), body});
}

std::string section(std::string_view tag, const std::vector<std::string>& records) {
    std::string text = join({tag, u32(records.size())});
    for (const std::string& body : records) text += framed(body);
    return text;
}

// The number of tiles is given apart from the size, so a test can make the two disagree.
std::string map_sections(int width, int height, int tiles) {
    return section("WMAP", {record(32, {{8, u32(height)}, {28, u32(width)}})}) +
           section("TILE", std::vector(tiles, record(13)));
}

std::string sample_rules() {
    return rules_with_races({sample_race()});
}

std::string widest_rules(int races, std::size_t narrower) {
    // Only the last race is made narrower, so the rules as a whole shrink by exactly that many
    // bytes in their lines. There has to be at least one race, as back() needs an element.
    std::vector<std::string> all(races, widest_race());
    all.back() = widest_race(narrower);
    return rules_with_races(all);
}

// Loose words such as "gap" and "other" stand between the records, so a reader has to search for
// the next tag. Half of width * height tiles are written, two for a map of 2 by 2.
std::string sample_saved_game(int width, int height) {
    const std::string rules = sample_rules();
    std::string leaders;
    for (int id = 0; id < 32; ++id)
        leaders += block("LEAD", record(40, {{0, u32(id)}, {4, u32(7)}, {16, u32(-1)}}));
    return join({
        "CIV3 BBIC ",
        u32(10),
        u32(rules.size()),
        "header",
        rules,
        "G",
        record(1300, {{0, "GAME"}, {64, u32(42)}, {922, u32(1)}, {1246, u32(82)}}),
        leaders,
        block("WRLD", "ab"),
        block("WRLD", record(40, {{4, u32(height)}, {24, u32(width)}})),
        block("WRLD", ""),
        saved_tiles(width * height / 2),
        "gap",
        saved_unit(1),
        saved_unit(2),
        "other",
        saved_city(),
        "LAST",
    });
}

// Brings the records of one kind to the given count by adding empty ones to the sample: 10 units
// are its own 2 and 8 empty ones. The tag has to be one of the four in the table, and the count no
// smaller than in_sample.
std::string crowded_saved_game(std::string_view tag, int count) {
    struct Crowd {
        std::string_view tag;
        std::string empty;
        // Has to follow sample_saved_game and saved_city: another unit or building entry there
        // changes the number here.
        int in_sample;
    };
    const std::string absent_entry = join({u32(0), u32(-1), u32(0)});
    const Crowd crowds[] = {
        {"TILE", join({block("TILE", ""), block("TILE", "")}), 2},
        {"UNIT", block("UNIT", ""), 2},
        {"CITY",
         join({repeated(block("CITY", ""), 5), block("POPD", ""), "BINF", u32(0), u32(0), block("BITM", ""),
               block("DATE", "")}),
         1},
        {"BINF", absent_entry, 3},
    };
    const Crowd& crowd = *std::ranges::find(crowds, tag, &Crowd::tag);

    // The game's own records come behind its world; the entries behind their count.
    std::string game = sample_saved_game(2, 2);
    // The search starts at the world because the rules inside the saved game have a TILE section
    // of their own, which comes earlier.
    std::size_t at = game.find(tag, game.find("WRLD"));
    if (tag == "BINF") {
        // The count lies behind the tag and one other number, 4 bytes each. The new count is as
        // long as the old one, so nothing moves, and the entries begin 12 bytes after the tag.
        game.replace(at + 8, 4, u32(count));
        at += 12;
    }
    // Goes in ahead of the sample's own records, so these come last and are reached only after all
    // the empty ones.
    return game.insert(at, repeated(crowd.empty, count - crowd.in_sample));
}

} // namespace Vor_Test
