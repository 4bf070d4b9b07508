#include "starter/rules.h"

namespace Vor_Starter {

using namespace Vor_Data;

// A city needs two turns for each point of cost. Moves are long, as a turn runs its full time in any case.
std::vector<UnitType> unit_types() {
    // clang-format off
    return {
        //                        cost  attack  defense  moves
        {"Wagoner",  look::wagoner,  2,      0,       1,     4},
        {"Paver",    look::paver,    1,      0,       1,     6},
        {"Lookout",  look::lookout,  1,      1,       1,    10},
        {"Fletcher", look::fletcher, 1,      4,       1,     4},
        {"Outrider", look::outrider, 2,      5,       3,     8},
        {"Skiff",    look::skiff,    2,      4,       3,    12, sea_class},
        {"Watchman", look::watchman, 1,      2,       3,     5},
        {"Bulwark",  look::bulwark,  2,      2,       7,     3},
        {"Hurler",   look::hurler,   3,     12,       1,     3},
    };
    // clang-format on
}

std::vector<People> peoples() {
    return {
        {}, // that of a player who has yet to choose; without a name it is not offered
        {"Aldmar", "Queen Oda", {"Aldhaven", "Gullwick", "Marstead", "Eiderby", "Saltholt", "Tarnmouth"}},
        {"Brevia", "Duke Teodal", {"Brevanza", "Solmira", "Calavento", "Olivara", "Portalba", "Vessina"}},
        {"Corvath", "Warden Ilka", {"Corvgrad", "Drazna", "Velmost", "Ostrik", "Zharno", "Kamvor"}},
        {"Dunmere", "Thane Bram", {"Dunhollow", "Fernlow", "Mossgate", "Reedham", "Ottery Fen", "Peatling"}},
        {"Eshkar", "Seer Nazra", {"Eshkabar", "Zahrim", "Qadesa", "Mirzand", "Tal Amun", "Sefrah"}},
        {"Fenniel", "Lady Aveth", {"Fennlys", "Ilvarin", "Lorwen", "Caer Ysel", "Anwyth", "Silvane"}},
        {"Hakoa", "Chief Meleo", {"Hakolani", "Moanui", "Teviri", "Kaimoa", "Ulupai", "Naloa"}},
        {"Ysmark", "Jarl Torvi", {"Ysborg", "Frosthavn", "Skarvik", "Rimdal", "Ulvnes", "Hvalsund"}},
    };
}

// A name, the cost of a step, and the yield of food, shields and commerce.
std::vector<Terrain> terrains() {
    return {
        {"Dunes", 1, 0, 1, 0},     {"Heath", 1, 1, 1, 0},       {"Grassland", 1, 2, 0, 0},
        {"Tundra", 1, 1, 0, 0},    {"Flood Plain", 1, 3, 0, 0}, {"Hills", 2, 1, 1, 0},
        {"Mountains", 3, 0, 1, 0}, {"Forest", 2, 1, 2, 0},      {"Fen", 2, 1, 0, 0},
        {"Shallows", 1, 1, 0, 2},  {"Sound", 1, 1, 0, 1},       {"Deeps", 1, 0, 0, 0},
    };
}

// The ten that every player knows from the start. There is no way to learn another.
std::vector<std::string> techs() {
    return {"Farming", "Herding",  "Fishing", "Weaving", "Carpentry",
            "Paving",  "Smithing", "Archery", "Riding",  "Sailing"};
}

} // namespace Vor_Starter
