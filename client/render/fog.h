// The fog of war.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

// Shades the ground cell of a position by what the player knows of the tiles at its four corners.
void draw_fog(const Vor_Data_Client::ClientState& state, Vor_Base::Point position);

// Looks over the fog's sheet once, as it is loaded, so that no frame blits a cell that hides nothing.
void find_clear_fog(Vor_Data_Client::ClientState& state);

} // namespace Vor_Render
