// The menu of what a tile holds.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Its terrain, each of its units, and the player's own city. The entries stay as they were when it opened.
void tile_panel(ClientState& state, Vor_Base::Point tile, Vor_Base::Point pointer);

} // namespace Vor_Ui
