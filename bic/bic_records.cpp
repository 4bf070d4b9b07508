/*
 * Turns the bytes of one record into one value, by fixed offsets from the start of a Fields. Where
 * a list of varying length stands first, after_items steps over its four-byte count and its items,
 * and the later offsets count from there. The section table takes these functions as template
 * arguments and runs them for the records of a section.
 */
#include "bic/bic_records.h"

#include "data/limits.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

// A count and that many names. Gives the fields behind them.
Fields read_names(const Fields& fields, int width, std::string_view what, std::vector<std::string>& names) {
    // With 2 names of width 24, the names fill bytes 4 to 51 and `rest` starts at 52, so they are
    // read backwards from it, at -48 and -24.
    const int count = fields.count(0, what, max_race_names);
    Fields rest = fields.after_items(std::int64_t{count} * width);
    for (int index = 0; index < count; ++index) names.push_back(rest.text((index - count) * width, width));
    return rest;
}

} // namespace

BicVersion read_ver_record(const Fields& record) {
    return {
        .major = record.u32(8),
        .minor = record.u32(12),
        .description = record.text(16, 640),
        .title = record.text(656, 64),
    };
}

MapSize read_wmap_record(const Fields& record) {
    // Widened before multiplying, since 2^30 items of 4 bytes overflow an int. With no items, the
    // height is at byte 8 of the record and the width at 28.
    const Fields rest = record.after_items(std::int64_t{record.u32(0)} * 4);
    return {.width = rest.u32(24), .height = rest.u32(4)};
}

// The explored and fow marks are not read here and keep their defaults.
Tile read_tile_record(const Fields& record) {
    return {
        .file = record.byte(7),
        .river = record.byte(0),
        .resource = record.u32(2),
        .image = record.byte(6),
        .overlays = record.byte(10),
        .terrain = record.byte(11),
        .bonuses = record.byte(12),
    };
}

// The offsets jump about because designated initializers must follow the order of Proto's members.
Proto read_prto_record(const Fields& record) {
    return {
        .name = record.text(4, 32),
        .civilopedia_entry = record.text(36, 32),
        .defense = record.u32(84),
        .attack = record.u32(92),
        .movement = record.u32(108),
        .required = record.u32(112),
        .class_ = record.u32(152),
        .available_to = record.mask(140),
        .shield_cost = record.u32(80),
        .abilities = record.mask(132),
        .strategy = record.mask(136),
        .orders = record.mask(144),
    };
}

Race read_race_record(const Fields& record) {
    Race race;
    // The order matters, as the second count stands where the first list ends: 3 cities and 2
    // heroes put it at byte 76, and leader_name at 144.
    const Fields heroes = read_names(record, 24, "city names", race.city_name);
    const Fields rest = read_names(heroes, 32, "hero names", race.hero_name);
    race.leader_name = rest.text(0, 32);
    race.leader_title = rest.text(32, 24);
    race.civilopedia_entry = rest.text(56, 32);
    race.adjective = rest.text(88, 40);
    race.civilization_name = rest.text(128, 40);
    race.noun = rest.text(168, 40);
    return race;
}

Terrain read_terr_record(const Fields& record) {
    const std::int64_t bit_count = record.u32(0);
    // Rounds bits up to whole bytes, so 9 bits take 2. A count of -8 gives -1, where plain
    // division would give 0.
    const Fields rest = record.after_items(floor_div(bit_count + 7, 8));
    return {
        .name = rest.text(0, 32),
        .movement_cost = rest.u32(80),
        .food = rest.u32(84),
        .shields = rest.u32(88),
        .commerce = rest.u32(92),
    };
}

Building read_bldg_record(const Fields& record) {
    return {.name = record.text(64, 32), .cost = record.u32(144), .required_advance = record.u32(216)};
}

Tech read_tech_record(const Fields& record) {
    return {.name = record.text(0, 32), .cost = record.u32(64)};
}

Sloc read_sloc_record(const Fields& record) {
    return {.owner_type = record.u32(0), .owner = record.u32(4), .x = record.u32(8), .y = record.u32(12)};
}

} // namespace Vor_Bic
