// The cities, with their names.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

// Those on explored tiles, later ones of the list on top; of a pile on one tile only the top few.
void draw_cities(Vor_Data_Client::ClientState& state);

} // namespace Vor_Render
