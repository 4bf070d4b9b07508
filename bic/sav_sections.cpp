/*
 * Reads a saved game front to back through the one ByteReader of a Reading: the head, the rules
 * that parse_bic_body decodes, then the sections in the order of sav_sections. The section readers
 * share nothing but the input's position and the GameFile they fill. Most of them search for their
 * tag from where the reader before them stopped, so the table has to keep the order of the file.
 */
#include "bic/sav_sections.h"

#include <array>

#include "base/fatal.h"
#include "base/trace.h"
#include "bic/bic_sections.h"
#include "bic/sav_records.h"
#include "data/limits.h"
#include "data/quoted_text.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

constexpr int leader_count = 32;
constexpr std::string_view sav_head = "CIV3";

void parse_sav_head(Reading& reading) {
    ByteReader& input = reading.input;
    reading.report_progress();
    expect_sav_head(read_tag(input));
    skip_past_tag(input, "BIC ");

    // The rules' length is the first field of the header, and counts toward it.
    const std::int64_t header_length = input.read_u32();
    const int rules_length = input.read_u32();
    // The 4 bytes just read are part of the header, so a header of 20 bytes leaves 16 to drop.
    input.drop_bytes(header_length - 4);

    trace("parser_bic\n");
    parse_bic_body(reading, rules_length);
    reading.report_progress();
}

void read_game(ByteReader& input, GameFile& file) {
    trace("goto GAME\n");
    skip_to_tag(input, "GAME");
    file.game = read_game_record(Fields(input));
}

void read_leaders(ByteReader& input, GameFile& file) {
    // The count is fixed and not read from the file, so the list grows by 32 entries whatever the
    // game holds.
    for (int leader = 0; leader < leader_count; ++leader) file.leaders.push_back(read_sav_leader(input));
}

void read_world(ByteReader& input, GameFile& file) {
    skip_to_tag(input, "WRLD");
    // Three WRLD blocks follow one another, and the map size is in the second. The last is skipped
    // as well, so that the search for TILE starts behind its data.
    skip_block(input, "WRLD");
    expect_tag(input, "WRLD");
    file.map_size = read_framed(input, read_wrld_record);
    skip_block(input, "WRLD");
}

void read_tiles(ByteReader& input, GameFile& file) {
    skip_to_tag(input, "TILE");
    file.tiles = many_tagged(input, "TILE", max_file_tiles, read_sav_tile);
}

void read_units(ByteReader& input, GameFile& file) {
    trace("goto UNIT\n");
    skip_to_tag(input, "UNIT");
    trace("many4x UNIT\n");
    file.units = many_tagged(input, "UNIT", max_file_units, read_sav_unit);
}

void read_cities(ByteReader& input, GameFile& file) {
    skip_to_tag(input, "CITY");
    file.cities = many_tagged(input, "CITY", max_file_cities, read_sav_city);
}

struct SavSection {
    std::string_view name;
    void (*read)(ByteReader&, GameFile&);
};

constexpr auto sav_sections = std::to_array<SavSection>({
    {"game", read_game},
    {"lead", read_leaders},
    {"wrld", read_world},
    {"tile", read_tiles},
    {"unit", read_units},
    {"city", read_cities},
});

void parse_sav_sections(Reading& reading) {
    for (const SavSection& section : sav_sections) {
        trace("parser_section_sav_{}\n", section.name);
        section.read(reading.input, reading.file);
        reading.report_progress();
    }
}

} // namespace

void expect_sav_head(std::string_view head) {
    // Compares whole views, so a head of another length fails too.
    if (head != sav_head) fatal("wanted {}, found {}", quoted_text(sav_head), quoted_text(head));
}

void sav_parser(Reading& reading) {
    parse_sav_head(reading);
    parse_sav_sections(reading);
}

} // namespace Vor_Bic
