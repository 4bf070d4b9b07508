/*
 * Turns a tile into fixed-width hexadecimal and back. Writer and parser walk the same two field
 * lists, bytes first and then masks, so their order is the format. No separators are written: a
 * field is known by its position alone.
 */
#include "data/packed_tile.h"

#include <array>

#include "data/lexer.h"
#include "data/util.h"

namespace Vor_Data {

using namespace Vor_Base;
using namespace Vor_Util;

namespace {

// Two digits each: file takes digits 1 to 2 and extra 15 to 16. Reordering moves every later field
// for both directions.
constexpr std::array byte_fields = {&Tile::file,     &Tile::river,   &Tile::resource, &Tile::image,
                                    &Tile::overlays, &Tile::terrain, &Tile::bonuses,  &Tile::extra};
// Eight digits each: explored takes 17 to 24, fow 25 to 32.
constexpr std::array mask_fields = {&Tile::explored, &Tile::fow};

} // namespace

std::string hex8_text(std::uint32_t value) {
    return hex2_text(value);
}

std::string hex16_text(std::uint32_t value) {
    return hex_digits(value, 4);
}

std::string hex32_text(std::uint32_t value) {
    return hex_digits(value, 8);
}

int p_hex8(Parser& in) {
    return static_cast<int>(p_hex_digits(in, 2));
}

int p_hex16(Parser& in) {
    return static_cast<int>(p_hex_digits(in, 4));
}

Mask p_hex32(Parser& in) {
    return p_hex_digits(in, 8);
}

std::string pack_tile(const Tile& tile) {
    std::string packed;
    // A field of 300 (0x12C) keeps only 0x2C and reads back as 44; -1 reads back as 255.
    for (const auto field : byte_fields) packed += hex8_text(tile.*field);
    for (const auto field : mask_fields) packed += hex32_text(tile.*field);
    return packed;
}

Tile tile_packed_parser(Parser& in) {
    Tile tile;
    for (const auto field : byte_fields) tile.*field = p_hex8(in);
    for (const auto field : mask_fields) tile.*field = p_hex32(in);
    return tile;
}

Tile read_tile_packed(std::string_view text) {
    return read_or_default("parser_tile_packed", tile_packed_parser, text);
}

} // namespace Vor_Data
