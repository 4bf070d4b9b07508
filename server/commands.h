// The lines that a client may send.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Runs the complete lines of the player's buffer, up to a costly command that must wait for its share. A line
// that is no command is reported on the console, a few a second.
void process_lines(ServerState& state, int slot);

// Once a tick, before anything is read: refills the share, and runs the lines that waited for it.
void run_waiting_lines(ServerState& state);

} // namespace Vor_Server
