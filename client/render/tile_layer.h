// The map itself: ground, what stands on it, rivers and roads.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

// Draws explored and unexplored tiles alike; hiding is the fog's business.
void draw_tile(const Vor_Data_Client::ClientState& state, Vor_Base::Point position);

} // namespace Vor_Render
