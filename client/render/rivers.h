// Rivers and their flood plains, which run along the edges between tiles.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

// Draws the four edges that meet at a vertex, a position whose x + y is odd.
void draw_river_cell(const Vor_Data_Client::ClientState& state, Vor_Base::Point vertex);

} // namespace Vor_Render
