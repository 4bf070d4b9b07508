/*
 * Defines the text form of each record once, as a table of keys bound to members, and derives the
 * functions that write and read it from that table. Printing and parsing therefore change together
 * when a table is edited. The show functions return a new string, the write functions append to
 * one the caller holds, the parsers work on a Parser already in progress, and the read functions
 * start from a bare text and fall back to a default record.
 */
#include "data/record_lines.h"

#include "data/field_table.h"

namespace Vor_Data {

using namespace Vor_Base;

// clang-format off
namespace {

// The header word and the keys are the format itself, and the parser wants the keys in the order
// listed. Renaming, adding or moving a field changes the printer and the parser at once, but lines
// written with the earlier table then no longer parse.
constexpr auto terrain_line = record_line("terrain",
    field("name", &Terrain::name),
    field("movement_cost", &Terrain::movement_cost),
    field("food", &Terrain::food),
    field("shields", &Terrain::shields),
    field("commerce", &Terrain::commerce));

constexpr auto building_line = record_line("building",
    field("name", &Building::name),
    field("cost", &Building::cost),
    field("required_advance", &Building::required_advance));

constexpr auto tech_line = record_line("tech",
    field("name", &Tech::name),
    field("cost", &Tech::cost));

// Serves show_city, write_city and city_parser, so a city in a long table reads the same as one
// printed alone.
constexpr auto city_line = record_line("city",
    field("id", &City::id),
    field("name", &City::name),
    field("x", &City::x),
    field("y", &City::y),
    field("owner", &City::owner),
    field("shield", &City::shield),
    field("food", &City::food),
    field("build_id", &City::build_id),
    field("build_type", &City::build_type),
    field("building", &City::building));

constexpr auto unit_line = record_line("unit",
    field("id", &Unit::id),
    field("owner", &Unit::owner),
    field("proto", &Unit::proto),
    field("x", &Unit::x),
    field("y", &Unit::y),
    field("moved", &Unit::moved),
    field("rank", &Unit::rank),
    field("hits", &Unit::hits));

constexpr auto game_line = record_line("game",
    field("w", &Game::w),
    field("h", &Game::h),
    field("tech", &Game::tech),
    field("turn", &Game::turn));

constexpr auto leader_line = record_line("leader",
    field("id", &Leader::id),
    field("race", &Leader::race),
    field("capitale", &Leader::capitale));

constexpr auto race_line = record_line("race",
    field("leader_name", &Race::leader_name),
    field("leader_title", &Race::leader_title),
    field("civilopedia_entry", &Race::civilopedia_entry),
    field("adjective", &Race::adjective),
    field("civilization_name", &Race::civilization_name),
    field("noun", &Race::noun),
    field("city_name", &Race::city_name),
    field("hero_name", &Race::hero_name));

// The key "class" is the one key here that differs from its member: the word is reserved in C++,
// so the member is class_.
constexpr auto proto_line = record_line("proto",
    field("name", &Proto::name),
    field("civilopedia_entry", &Proto::civilopedia_entry),
    field("attack", &Proto::attack),
    field("defense", &Proto::defense),
    field("movement", &Proto::movement),
    field("required", &Proto::required),
    field("class", &Proto::class_),
    field("available_to", &Proto::available_to),
    field("shield_cost", &Proto::shield_cost),
    field("abilities", &Proto::abilities),
    field("strategy", &Proto::strategy),
    field("orders", &Proto::orders));

// Holds the fields of a leader line with a name between id and race. Since the header and the
// order of keys differ, neither parser takes the other's line.
constexpr auto player_line = record_line("player",
    field("id", &Player::id),
    field("name", &Player::name),
    field("race", &Player::race),
    field("capitale", &Player::capitale));

// This header ends with a blank, so two stand before the first key.
constexpr auto long_tile_line = record_line("tile ",
    field("file", &Tile::file),
    field("river", &Tile::river),
    field("resource", &Tile::resource),
    field("image", &Tile::image),
    field("overlays", &Tile::overlays),
    field("terrain", &Tile::terrain),
    field("bonuses", &Tile::bonuses),
    field("extra", &Tile::extra),
    field("explored", &Tile::explored),
    field("fow", &Tile::fow));

// Used by show_sloc alone, so this form is written here and not read back.
constexpr auto sloc_line = record_line("SLOC",
    field("owner_type", &Sloc::owner_type),
    field("owner", &Sloc::owner),
    field("x", &Sloc::x),
    field("y", &Sloc::y));

using Text = std::string_view;

} // namespace

// These thin wrappers let callers print a record without seeing the tables or including
// field_table.h.
std::string show_terrain(const Terrain& terrain)    { return terrain_line.show(terrain); }
std::string show_building(const Building& building) { return building_line.show(building); }
std::string show_tech(const Tech& tech)             { return tech_line.show(tech); }
std::string show_city(const City& city)             { return city_line.show(city); }
std::string show_unit(const Unit& unit)             { return unit_line.show(unit); }
std::string show_game(const Game& game)             { return game_line.show(game); }
std::string show_leader(const Leader& leader)       { return leader_line.show(leader); }
std::string show_race(const Race& race)             { return race_line.show(race); }
std::string show_proto(const Proto& proto)          { return proto_line.show(proto); }
std::string show_player_line(const Player& player)  { return player_line.show(player); }
// The same ten fields in the same order as pack_tile, but from a separate list: a new tile field
// reaches both forms only if it is added to each.
std::string show_tile(const Tile& tile)             { return long_tile_line.show(tile); }
std::string show_sloc(const Sloc& sloc)             { return sloc_line.show(sloc); }

// What the text already holds stays in front. The caller adds whatever parts one record from the
// next.
void write_city(std::string& text, const City& city) { city_line.write(text, city); }
void write_unit(std::string& text, const Unit& unit) { unit_line.write(text, unit); }

// Being plain functions of a Parser, these can stand as argument parsers in a LineRule. A mismatch
// is left in the Parser as its failure, which the caller checks before using the record.
Terrain terrain_parser(Parser& in)   { return terrain_line.parse(in); }
Building building_parser(Parser& in) { return building_line.parse(in); }
Tech tech_parser(Parser& in)         { return tech_line.parse(in); }
City city_parser(Parser& in)         { return city_line.parse(in); }
Unit unit_parser(Parser& in)         { return unit_line.parse(in); }
Game game_parser(Parser& in)         { return game_line.parse(in); }
Leader leader_parser(Parser& in)     { return leader_line.parse(in); }
Race race_parser(Parser& in)         { return race_line.parse(in); }
Proto proto_parser(Parser& in)       { return proto_line.parse(in); }
Player parse_player(Parser& in)      { return player_line.parse(in); }

// The result does not tell a failed read from a line that really holds the default values. A
// caller that must know the difference runs the parser itself and looks at failure().
Terrain read_terrain(Text text)   { return read_or_default("parser_terrain", terrain_parser, text); }
Building read_building(Text text) { return read_or_default("parser_building", building_parser, text); }
Tech read_tech(Text text)         { return read_or_default("parser_tech", tech_parser, text); }
City read_city(Text text)         { return read_or_default("parser_city", city_parser, text); }
Unit read_unit(Text text)         { return read_or_default("parser_unit", unit_parser, text); }
Game read_game(Text text)         { return read_or_default("parser_game", game_parser, text); }
Leader read_leader(Text text)     { return read_or_default("parser_leader", leader_parser, text); }
Race read_race(Text text)         { return read_or_default("parser_race", race_parser, text); }
Proto read_proto(Text text)       { return read_or_default("parser_proto", proto_parser, text); }
// clang-format on

std::string show_unit_list(std::span<const Unit> units) {
    // An empty span gives "[]".
    std::string text = "[";
    for (const Unit& unit : units) {
        // Compares addresses, not contents, so only the first element goes without a comma, even
        // when equal units follow. Three units give two commas, with no blank after them.
        if (&unit != units.data()) text += ',';
        text += show_unit(unit);
    }
    text += ']';
    return text;
}

} // namespace Vor_Data
