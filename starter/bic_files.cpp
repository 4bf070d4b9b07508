/*
 * Builds the rules file and the scenario file as byte strings in memory. Each begins with the same
 * kind of head, followed by tagged sections; `section` does the framing, and a function for each
 * kind of record puts the fields at their fixed offsets. The offsets are the file format itself,
 * so a field that moves is read as something else or not at all.
 */
#include "starter/bic_files.h"

#include <array>

#include "starter/bytes.h"
#include "starter/rules.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

constexpr int format_version = 4;
constexpr Mask every_race = ~Mask{0};

// The tag, the number of items, then each body behind its own length. Two start locations of 16
// bytes give 4 + 4 + 2 * (4 + 16) = 48 bytes. With no items, only the tag and a zero count remain.
std::string section(const std::string& tag, const auto& items, auto to_record) {
    std::string bytes = tag + u32(std::size(items));
    for (const auto& item : items) {
        const std::string body = to_record(item);
        bytes += u32(body.size()) + body;
    }
    return bytes;
}

std::string ver_record(const std::string& title) {
    return record(720, {{8, u32(format_version)}, {16, "Strandholm starter content"}, {656, title}});
}

// The height lies before the width here, the reverse of the order in Size.
std::string wmap_record(Size map) {
    return record(32, {{8, u32(map.h)}, {28, u32(map.w)}});
}

std::string tile_record(const Tile& tile) {
    return record(13, {{0, u8(tile.river)},
                       {2, u32(tile.resource)},
                       {6, u8(tile.image)},
                       {7, u8(tile.file)},
                       {11, u8(tile.terrain)},
                       {12, u8(tile.bonuses)}});
}

std::string sloc_record(Point start) {
    return record(16, {{8, u32(start.x)}, {12, u32(start.y)}});
}

std::string prto_record(const UnitType& type) {
    return record(156, {{4, type.name},
                        {36, "PRTO_" + type.name}, // the client finds the unit's folder by this
                        {80, u32(type.shield_cost)},
                        {84, u32(type.defense)},
                        {92, u32(type.attack)},
                        {108, u32(type.movement)},
                        {112, u32(no_tech_required)},
                        {140, u32(every_race)},
                        {152, u32(type.class_)}});
}

// The only record here whose length varies, as the city names come before the fixed part. With
// three cities it takes 4 + 3 * 24 + 4 + 208 = 288 bytes. The count of heroes must be written even
// though it is zero, or the fixed part would start four bytes early.
std::string race_record(const People& people) {
    std::string cities = u32(people.cities.size());
    for (const std::string& name : people.cities) cities += record(24, {{0, name}});
    const std::string heroes = u32(0);
    return cities + heroes +
           record(208, {{0, people.leader}, {88, people.name}, {128, people.name}, {168, people.name}});
}

std::string terr_record(const Terrain& terrain) {
    return record(100, {{4, terrain.name},
                        {84, u32(terrain.movement_cost)},
                        {88, u32(terrain.food)},
                        {92, u32(terrain.shields)},
                        {96, u32(terrain.commerce)}});
}

std::string tech_record(const std::string& name) {
    return record(68, {{0, name}});
}

// The title goes in as an array of one, so that it gets a count and a length like any other
// section.
std::string head(const std::string& title) {
    return "BIC " + section("VER#", std::array{title}, ver_record);
}

} // namespace

std::string rules_bic() {
    return head("Rules") + section("PRTO", unit_types(), prto_record) +
           section("RACE", peoples(), race_record) + section("TERR", terrains(), terr_record) +
           section("TECH", techs(), tech_record);
}

// It has no PRTO section and so no unit types, which makes load_scenario take the rules from the
// rules file.
std::string scenario_bic(const Island& island) {
    return head("The island") + section("WMAP", std::array{island.size}, wmap_record) +
           section("TILE", island.tiles, tile_record) + section("SLOC", island.starts, sloc_record);
}

} // namespace Vor_Starter
