// The starter game's unit types, peoples, terrains and techs, each in the order of its numbers.
#pragma once

#include <string>
#include <vector>

#include "data/rules.h"
#include "starter/units.h"

namespace Vor_Starter {

struct UnitType {
    std::string name;
    const Look& look;
    int shield_cost;
    int attack;
    int defense;
    int movement;
    int class_ = Vor_Data::land_class;
};

struct People {
    std::string name;
    std::string leader;
    std::vector<std::string> cities;
};

std::vector<UnitType> unit_types();
std::vector<People> peoples();
std::vector<Vor_Data::Terrain> terrains();
std::vector<std::string> techs();

} // namespace Vor_Starter
