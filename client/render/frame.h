// Puts the layers together into frames.
#pragma once

#include <vector>

#include "client/state/state.h"

namespace Vor_Render {

// The positions whose cells meet the screen, row by row from the top.
std::vector<Vor_Base::Point> visible_positions(Vor_Base::Point view_origin);

// A full frame: ground, fog and cities into the map's picture, then units and overlays on the screen.
void redraw_frame(Vor_Data_Client::ClientState& state);

// The lighter frame: only units and overlays, over the picture that the last full frame left.
void animate_units(Vor_Data_Client::ClientState& state);

} // namespace Vor_Render
