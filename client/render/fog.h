// The fog of war.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

// Shades the ground cell of a position by what the player knows of the tiles at its four corners.
void draw_fog(const Vor_Data_Client::ClientState& state, Vor_Base::Point position);

} // namespace Vor_Render
