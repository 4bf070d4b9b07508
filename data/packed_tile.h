// A tile as 32 hexadecimal digits, the form in which the map travels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/parser.h"
#include "data/records.h"

namespace Vor_Data {

// The low 8, 16 or 32 bits, without a prefix.
std::string hex8_text(std::uint32_t value);
std::string hex16_text(std::uint32_t value);
std::string hex32_text(std::uint32_t value);

int p_hex8(Vor_Base::Parser& in);
int p_hex16(Vor_Base::Parser& in);
Mask p_hex32(Vor_Base::Parser& in);

// Only the low 8 bits of each number survive; the two masks are kept whole.
std::string pack_tile(const Tile& tile);
Tile tile_packed_parser(Vor_Base::Parser& in);
Tile read_tile_packed(std::string_view text);

} // namespace Vor_Data
