// The start of the game.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Gives everybody present their first units and starts the clock. Only the master can, and only once.
void start_game(ServerState& state, int slot);

} // namespace Vor_Server
