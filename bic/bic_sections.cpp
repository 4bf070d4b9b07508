#include "bic/bic_sections.h"

#include <array>

#include "base/fatal.h"
#include "base/tables.h"
#include "base/trace.h"
#include "bic/bic_records.h"
#include "data/limits.h"
#include "data/quoted_text.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

// `limit` is the most records that a section may hold. Skipped sections have none: they allocate nothing,
// and each of their records takes at least the four bytes of its length.
struct Section {
    std::string_view tag;
    void (*read)(Reading&, const Section&);
    int limit = 0;
};

template <auto field, auto read_record>
void list_section(Reading& reading, const Section& section) {
    reading.file.*field = read_counted_records(reading.input, section.tag, section.limit, read_record);
}

// The first record counts; a section without any changes nothing.
template <auto field, auto read_record>
void value_section(Reading& reading, const Section& section) {
    const auto records = read_counted_records(reading.input, section.tag, section.limit, read_record);
    if (!records.empty()) reading.file.*field = records.front();
}

// Up to version 3, eight more bytes stand before the count.
void cult_section(Reading& reading, const Section& section) {
    if (reading.file.version.major <= 3) reading.input.skip_bytes(8);
    skip_section(reading.input, section.tag);
}

void game_section(Reading& reading, const Section& section) {
    ByteReader& input = reading.input;
    for (int left = read_count(input, fmt::format("{} records", section.tag), unbounded_count); left > 0;
         --left)
        input.skip_bytes(read_length(input));
}

constexpr auto bic_section_table = std::to_array<Section>({
    {"VER#", value_section<&GameFile::version, read_ver_record>, max_value_records},
    {"WMAP", value_section<&GameFile::map_size, read_wmap_record>, max_value_records},
    {"TILE", list_section<&GameFile::tiles, read_tile_record>, max_file_tiles},
    {"CULT", cult_section},
    {"PRTO", list_section<&GameFile::protos, read_prto_record>, max_file_protos},
    {"RACE", list_section<&GameFile::races, read_race_record>, max_file_races},
    {"TERR", list_section<&GameFile::terrains, read_terr_record>, max_file_terrains},
    {"BLDG", list_section<&GameFile::buildings, read_bldg_record>, max_file_buildings},
    {"TECH", list_section<&GameFile::techs, read_tech_record>, max_file_techs},
    {"GAME", game_section},
    {"SLOC", list_section<&GameFile::slocs, read_sloc_record>, max_file_slocs},
});

constexpr std::array<std::string_view, 2> bic_heads = {"BICX", "BIC "};

bool is_plain_bic_head(std::string_view head) {
    return std::ranges::find(bic_heads, head) != bic_heads.end();
}

// A kind of section is named once however often it comes, so that the console is bounded by the table.
void next_section(Reading& reading) {
    const std::string tag = read_tag(reading.input);
    if (const Section* section = find_by(bic_section_table, &Section::tag, tag)) {
        if (reading.sections_named.insert(section->tag).second) trace("found section {}\n", section->tag);
        section->read(reading, *section);
    } else {
        skip_section(reading.input, tag);
    }
    // A file that is cut short in the unread tail of its last record would otherwise pass.
    reading.input.require(0);
    reading.report_progress();
}

} // namespace

void expect_bic_head(std::string_view head) {
    if (is_plain_bic_head(head)) return;
    fatal("wanted [{},{}], found {}", quoted_text(bic_heads[0]), quoted_text(bic_heads[1]),
          quoted_text(head));
}

void parse_bic_body(Reading& reading, int length) {
    ByteReader& input = reading.input;
    const std::int64_t end = length > 0 ? input.input_position() + length : input.size();
    expect_bic_head(read_tag(input));
    while (input.input_position() < end) next_section(reading);
}

void bic_parser(Reading& reading) {
    parse_bic_body(reading, 0);
}

} // namespace Vor_Bic
