// Made-up rules files and saved games.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vor_Test {

// A length and the bytes.
std::string framed(std::string_view body);

// A tag, a count and the framed records.
std::string section(std::string_view tag, const std::vector<std::string>& records);

// A WMAP section, and a TILE section of blank tiles.
std::string map_sections(int width, int height, int tiles);

// Rules data with one record in every section that the reader knows, and a section that it does not.
std::string sample_rules();

// The sample rules with this many races, each with the most city and hero names, and every name as long as
// its field lets it be and at its widest on the wire; but the answer to "race ?" narrower by this many bytes
// (any number of bytes but 1, 2 and 5), its last race's names written narrower.
std::string widest_rules(int races, std::size_t narrower = 0);

// Turn 42, with the sample rules, 32 leaders, two units and a city. A tile takes 184 bytes.
std::string sample_saved_game(int width, int height);

// The sample saved game of 2x2 with `count` TILE, UNIT or CITY records in all, the added ones empty; or with
// `count` BINF entries in its city.
std::string crowded_saved_game(std::string_view tag, int count);

} // namespace Vor_Test
