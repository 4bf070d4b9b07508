// The cells that lie between the centres of four tiles: the ground, and the fog over it.
#pragma once

#include <array>
#include <cstdint>

#include "starter/dice.h"
#include "starter/picture.h"

namespace Vor_Starter {

// Each may border only on its neighbours in this order, except that all land borders on the coast.
enum class Ground : std::uint8_t { ocean, sea, coast, tundra, grass, plains, desert };

// The tiles at the top, left, right and bottom of a cell.
template <class Value>
using Corners = std::array<Value, 4>;

struct GroundCell {
    int sheet;
    int number;
};

constexpr int ground_sheet_count = 9;

// One of the cells that fit. That there is none is a fatal error.
GroundCell choose_ground_cell(const Corners<Ground>& corners, Dice& dice);

Canvas ground_sheet(int sheet);
Picture fog_sheet();

} // namespace Vor_Starter
