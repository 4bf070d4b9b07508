// Reads a rules file (.bic, .bix) or a saved game (.sav), plain or imploded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace Vor_Bic {

struct BicVersion {
    int major = 0;
    int minor = 0;
    std::string description;
    std::string title;
};

struct MapSize {
    int width = 0;
    int height = 0;
};

struct SavGame {
    std::vector<int> values;
    int turn = 0;
};

// Only a saved game has `game`, `units`, `leaders` and `cities`, whose names are not read. No value is
// checked for its range.
struct GameFile {
    BicVersion version;
    MapSize map_size;
    SavGame game;
    std::vector<Vor_Data::Tile> tiles;
    std::vector<Vor_Data::Proto> protos;
    std::vector<Vor_Data::Race> races;
    std::vector<Vor_Data::Unit> units;
    std::vector<Vor_Data::Leader> leaders;
    std::vector<Vor_Data::City> cities;
    std::vector<Vor_Data::Terrain> terrains;
    std::vector<Vor_Data::Building> buildings;
    std::vector<Vor_Data::Tech> techs;
    std::vector<Vor_Data::Sloc> slocs;
};

// Where an imploded file leaves its plain bytes, in the working folder.
constexpr std::string_view unpacked_file = "tmp.dat";

using ProgressAction = std::function<void(int percent, const std::string& text)>;

// Traces its work on standard output. An imploded file leaves its plain bytes in the unpacked file; each
// reading first removes the staged copies that killed readers left there. A file that is missing, damaged or
// not a regular file is a fatal error, and so is a plain one of more than max_unpacked_size bytes, or a
// packed one that unpacks to more. The progress action may end the reading with a fatal error of its own. A
// reading that fails leaves no copy behind.
GameFile read_game_file(std::string_view name, const ProgressAction& progress = {});

} // namespace Vor_Bic
