// The starter scenario's world.
#pragma once

#include <vector>

#include "data/records.h"

namespace Vor_Starter {

struct Island {
    Vor_Base::Size size;
    std::vector<Vor_Data::Tile> tiles;
    std::vector<Vor_Base::Point> starts; // the player in slot n starts at entry n + 1
};

Island make_island();

} // namespace Vor_Starter
