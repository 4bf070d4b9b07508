// Each record as one line of text: a header word, then key=value for every field.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/parser.h"
#include "data/records.h"

namespace Vor_Data {

// The printers add no line end.
std::string show_terrain(const Terrain& terrain);
std::string show_building(const Building& building);
std::string show_tech(const Tech& tech);
std::string show_city(const City& city);
std::string show_unit(const Unit& unit);
std::string show_game(const Game& game);
std::string show_leader(const Leader& leader);
std::string show_race(const Race& race);
std::string show_proto(const Proto& proto);
std::string show_player_line(const Player& player);
std::string show_tile(const Tile& tile);
std::string show_sloc(const Sloc& sloc);
std::string show_unit_list(std::span<const Unit> units);
// The same lines, added to a text: a table of many is written without a string for each.
void write_city(std::string& text, const City& city);
void write_unit(std::string& text, const Unit& unit);

// The parsers want every key, in order. They allow white space only before a key, and stop right after
// the last value.
Terrain terrain_parser(Vor_Base::Parser& in);
Building building_parser(Vor_Base::Parser& in);
Tech tech_parser(Vor_Base::Parser& in);
City city_parser(Vor_Base::Parser& in);
Unit unit_parser(Vor_Base::Parser& in);
Game game_parser(Vor_Base::Parser& in);
Leader leader_parser(Vor_Base::Parser& in);
Race race_parser(Vor_Base::Parser& in);
Proto proto_parser(Vor_Base::Parser& in);
Player parse_player(Vor_Base::Parser& in);

// The readers give the default record for a text that does not parse.
Terrain read_terrain(std::string_view text);
Building read_building(std::string_view text);
Tech read_tech(std::string_view text);
City read_city(std::string_view text);
Unit read_unit(std::string_view text);
Game read_game(std::string_view text);
Leader read_leader(std::string_view text);
Race read_race(std::string_view text);
Proto read_proto(std::string_view text);

} // namespace Vor_Data
