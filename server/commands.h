// The lines that a client may send.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Runs every complete line of the player's buffer. One that is no command is reported on the console.
void process_lines(ServerState& state, int slot);

} // namespace Vor_Server
