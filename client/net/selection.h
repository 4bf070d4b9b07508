// The selected unit, and the view that follows it.
#pragma once

#include "client/state/state.h"

namespace Vor_Client {

using Vor_Data_Client::ClientState;

// Wraps the map pixel, centres the view on it and draws a frame. Does nothing while there is no map.
void scroll_view(ClientState& state, Vor_Base::Point origin);

void select_unit(ClientState& state, const Vor_Data::Unit& unit);

// Goes round the player's units that can still move, by rising id. Without any, no unit is selected.
void select_next_unit(ClientState& state);

} // namespace Vor_Client
