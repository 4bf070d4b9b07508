#include "bic/bic_sections.h"

#include <array>

#include "base/fatal.h"
#include "base/tables.h"
#include "base/trace.h"
#include "bic/bic_records.h"
#include "data/quoted_text.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

template <auto field, auto read_record>
void list_section(Reading& reading) {
    reading.file.*field = read_counted_records(reading.input, read_record);
}

// The first record counts; a section without any changes nothing.
template <auto field, auto read_record>
void value_section(Reading& reading) {
    const int count = reading.input.read_u32();
    for (int index = 0; index < count; ++index) {
        const auto record = read_framed(reading.input, read_record);
        if (index == 0) reading.file.*field = record;
    }
}

// Up to version 3, eight more bytes stand before the count.
void cult_section(Reading& reading) {
    if (reading.file.version.major <= 3) reading.input.skip_bytes(8);
    skip_section(reading.input);
}

void game_section(Reading& reading) {
    ByteReader& input = reading.input;
    for (int left = input.read_u32(); left > 0; --left) input.skip_bytes(read_length(input));
}

struct Section {
    std::string_view tag;
    void (*read)(Reading&);
};

constexpr auto bic_section_table = std::to_array<Section>({
    {"VER#", value_section<&GameFile::version, read_ver_record>},
    {"WMAP", value_section<&GameFile::map_size, read_wmap_record>},
    {"TILE", list_section<&GameFile::tiles, read_tile_record>},
    {"CULT", cult_section},
    {"PRTO", list_section<&GameFile::protos, read_prto_record>},
    {"RACE", list_section<&GameFile::races, read_race_record>},
    {"TERR", list_section<&GameFile::terrains, read_terr_record>},
    {"BLDG", list_section<&GameFile::buildings, read_bldg_record>},
    {"TECH", list_section<&GameFile::techs, read_tech_record>},
    {"GAME", game_section},
    {"SLOC", list_section<&GameFile::slocs, read_sloc_record>},
});

constexpr std::array<std::string_view, 2> bic_heads = {"BICX", "BIC "};

bool is_plain_bic_head(std::string_view head) {
    return std::ranges::find(bic_heads, head) != bic_heads.end();
}

void expect_bic_head(ByteReader& input) {
    const std::string head = read_tag(input);
    if (is_plain_bic_head(head)) return;
    fatal("wanted [{},{}], found {}", quoted_text(bic_heads[0]), quoted_text(bic_heads[1]),
          quoted_text(head));
}

void next_section(Reading& reading) {
    if (const Section* section = find_by(bic_section_table, &Section::tag, read_tag(reading.input))) {
        trace("found section {}\n", section->tag);
        section->read(reading);
    } else {
        skip_section(reading.input);
    }
    // A file that is cut short in the unread tail of its last record would otherwise pass.
    reading.input.require(0);
    reading.report_progress();
}

} // namespace

void parse_bic_body(Reading& reading, int length) {
    ByteReader& input = reading.input;
    const std::int64_t end = length > 0 ? input.input_position() + length : input.size();
    expect_bic_head(input);
    while (input.input_position() < end) next_section(reading);
}

void bic_parser(Reading& reading) {
    parse_bic_body(reading, 0);
}

} // namespace Vor_Bic
