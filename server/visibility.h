// What each player has seen of the map. Nothing that was seen is ever hidden again.
#pragma once

#include <span>

#include "server/state.h"

namespace Vor_Server {

// The steps to the tiles within a radius of 0 or 1: the tile itself, then from north, clockwise.
std::span<const Vor_Base::Point> delta_tile(int radius);

// Both mark the nine tiles around for the owner, and send them to him alone.
void reveal_around(ServerState& state, const Vor_Data::Unit& unit);
void reveal_around_city(ServerState& state, const Vor_Data::City& city);

} // namespace Vor_Server
