// The units, animated and in their owners' colours.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

// Copies the map's picture to the screen and draws one unit on each tile: the selected one, or else the
// first of the list. A type's art is loaded when it is first drawn. A unit whose owner has no palette is
// drawn in greys.
void draw_units(Vor_Data_Client::ClientState& state);

} // namespace Vor_Render
