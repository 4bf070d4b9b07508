// The game's records, with their default values.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace Vor_Data {

// 32 flags, most often one for each player or race.
using Mask = std::uint32_t;

// No flag for a number that no mask can hold.
constexpr Mask mask_bit(int number) {
    return number >= 0 && number < 32 ? Mask{1} << number : 0;
}

constexpr bool has_bit(Mask mask, int number) {
    return (mask & mask_bit(number)) != 0;
}

// A start location.
struct Sloc {
    int owner_type;
    int owner;
    int x;
    int y;
};

struct Terrain {
    std::string name;
    int movement_cost = 0;
    int food = 0;
    int shields = 0;
    int commerce = 0;
};

struct Building {
    std::string name;
    int cost = 0;
    int required_advance = 0;
};

struct Tech {
    std::string name;
    int cost = 0;
};

// The values of City::build_type.
constexpr int builds_building = 1;
constexpr int builds_unit = 2;

struct City {
    int id = -1;
    int x = 0;
    int y = 0;
    std::string name;
    int owner = 0;
    int shield = 0;
    int food = 0;
    int build_id = 0;
    int build_type = builds_unit;
    std::vector<int> building;
};

struct Unit {
    int id = -1;
    int owner = 0;
    int proto = 0;
    int x = 0;
    int y = 0;
    int moved = 0; // thirds of a movement point spent this turn
    int rank = 0;  // the hits that it can carry
    int hits = 0;

    friend bool operator==(const Unit& a, const Unit& b) { return a.id == b.id; }
    friend std::weak_ordering operator<=>(const Unit& a, const Unit& b) { return a.id <=> b.id; }
};

inline const std::vector<Mask> default_tech_array(256);

struct Game {
    int w = 0;
    int h = 0;
    std::vector<Mask> tech = default_tech_array; // for each technology, the players who know it
    int turn = 0;
};

struct Leader {
    int id = -1;
    int race = -1;
    int capitale = -1;
};

struct Race {
    std::vector<std::string> city_name;
    std::vector<std::string> hero_name;
    std::string leader_name;
    std::string leader_title;
    std::string civilopedia_entry;
    std::string adjective;
    std::string civilization_name;
    std::string noun;
};

// A unit type.
struct Proto {
    std::string name;
    std::string civilopedia_entry;
    int defense = 0;
    int attack = 0;
    int movement = 0;
    int required = 0; // the technology that it needs, or -1
    int class_ = 0;
    Mask available_to = 0; // the races that may build it
    int shield_cost = 0;
    Mask abilities = 0;
    Mask strategy = 0;
    Mask orders = 0;
};

struct Tile {
    int file = 0;  // the sheet that holds its terrain cell
    int river = 0; // bits 1, 3, 5 and 7: along its north-east, south-east, south-west and north-west edge
    int resource = 0;
    int image = 0;    // its terrain cell
    int overlays = 0; // bit 0: a road
    int terrain = 0;  // two terrain codes
    int bonuses = 0;
    int extra = 0;
    Mask explored = 0;
    Mask fow = 0;
};

// A player slot as both programs know it; the default is a free one.
struct Player {
    int id = -1;
    std::string name = "none";
    int race = 0;
    int capitale = -1;
};

inline const Terrain default_terrain;
inline const Building default_building;
inline const Tech default_tech;
inline const City default_city;
inline const Unit default_unit;
inline const Game default_game;
inline const Leader default_leader;
inline const Race default_race;
inline const Proto default_proto;
inline const Tile default_tile;

// Where a unit, a city or a start location stands.
constexpr Vor_Base::Point position_of(const auto& record) {
    return {record.x, record.y};
}

} // namespace Vor_Data
