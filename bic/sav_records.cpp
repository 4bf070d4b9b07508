/*
 * Turns the records of a saved game into tiles, units, cities, leaders and the game's own values.
 * The Fields readers pick values by offset, in any order, while the ByteReader ones walk through
 * blocks in the order they are stored. Tile, unit and city readers start at the length behind a
 * tag already taken; the leader reader searches for its tag itself.
 */
#include "bic/sav_records.h"

#include "data/limits.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

Tile read_sav_tile_record(const Fields& record) {
    return {
        .file = record.byte(13),
        .river = record.byte(0),
        .resource = record.u32(4),
        .image = record.byte(12),
        .overlays = record.byte(16),
        .terrain = record.byte(17),
        .bonuses = record.byte(18),
        .extra = record.byte(19),
    };
}

Tile read_sav_tile_masks(const Fields& record) {
    // A bit set in either of the two masks counts: 0x2 and 0x8 give 0xA.
    return {.explored = record.mask(0), .fow = record.mask(4) | record.mask(12)};
}

Unit read_unit_record(const Fields& record) {
    return {
        .id = record.u32(0),
        .owner = record.u32(20),
        .proto = record.u32(32),
        .x = record.u32(4),
        .y = record.u32(8),
        .moved = record.u32(48),
        .rank = record.u32(36),
        .hits = record.u32(44),
    };
}

City read_city_record(const Fields& record) {
    return {
        .id = record.u32(0),
        .x = record.u16(4),
        .y = record.u16(6),
        .owner = record.byte(8),
        .shield = record.u32(36),
        .food = record.u32(32),
        .build_id = record.u32(44),
        .build_type = record.u32(48),
    };
}

// One entry for each kind of building; the city has those whose second number is not -1.
std::vector<int> read_buildings(ByteReader& input) {
    constexpr int absent = -1;
    expect_tag(input, "BINF");
    input.skip_bytes(4);

    std::vector<int> present;
    const int count = read_count(input, "building entries", Vor_Config::max_file_buildings);
    // An entry takes 12 bytes, and its index is the building's number: second numbers of -1, 7, -1
    // give the list {1}.
    for (int building = 0; building < count; ++building) {
        input.drop_bytes(4);
        if (input.read_u32() != absent) present.push_back(building);
        input.drop_bytes(4);
    }
    return present;
}

} // namespace

SavGame read_game_record(const Fields& record) {
    constexpr int value_count = 82;
    SavGame game{.turn = record.u32(64)};
    // The last value is at 922 + 4 * 81 = 1246, so the record is read up to byte 1250.
    for (int index = 0; index < value_count; ++index) game.values.push_back(record.u32(922 + 4 * index));
    return game;
}

Leader read_sav_leader(ByteReader& input) {
    skip_to_tag(input, "LEAD");
    // Offsets count from the tag's first byte. The last field ends 28 bytes behind it, so a
    // following search can't find the same tag again.
    const Fields record(input);
    return {.id = record.u32(8), .race = record.u32(12), .capitale = record.u32(24)};
}

MapSize read_wrld_record(const Fields& record) {
    return {.width = record.u32(24), .height = record.u32(4)};
}

Tile read_sav_tile(ByteReader& input) {
    Tile tile = read_framed(input, read_sav_tile_record);
    // One tile spans two blocks with the same tag. Both are taken here, or the second would pass
    // for another tile.
    expect_tag(input, "TILE");
    const Tile masks = read_framed(input, read_sav_tile_masks);
    tile.explored = masks.explored;
    tile.fow = masks.fow;
    return tile;
}

Unit read_sav_unit(ByteReader& input) {
    return read_framed(input, read_unit_record);
}

City read_sav_city(ByteReader& input) {
    City city = read_framed(input, read_city_record);
    // A city has five CITY blocks in a row: the one just read, these three and the one below.
    for (int block = 0; block < 3; ++block) skip_block(input, "CITY");
    expect_tag(input, "CITY");
    // The game takes no city from a saved game, so its name is not read.
    input.drop_bytes(read_length(input));
    skip_block(input, "POPD");
    while (tag_follows(input, "CTZN")) skip_block(input, "CTZN");
    city.building = read_buildings(input);
    skip_block(input, "BITM");
    skip_block(input, "DATE");
    return city;
}

} // namespace Vor_Bic
