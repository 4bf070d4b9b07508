// Rivers and roads: cells that join up with their neighbours.
#pragma once

#include <cstdint>

#include "starter/canvas.h"

namespace Vor_Starter {

// How a river ends in a cell that it enters by one side only.
enum class RiverEnd : std::uint8_t { spring, mouth };

// The bits of `sides` stand for north-west, north-east, south-west and south-east.
Canvas river_cell(int sides, RiverEnd end);
Canvas flood_plain_cell(int sides);

// The bits of `neighbours` run clockwise from north-east.
Canvas road_cell(int neighbours);

} // namespace Vor_Starter
