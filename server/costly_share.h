// The share of each tick that the costly commands get, for all clients together. It is counted in lines, so
// that a game shares out the same way on every machine, and it belongs to the server: coming back wins
// nothing.
#pragma once

#include <cstdint>

#include "server/state.h"

namespace Vor_Server {

// Once a tick.
void refill_costly_share(ServerState& state);

// While the share lasts a costly command runs, however much it costs. Otherwise the sender's line waits for
// a later tick, and its later lines with it.
bool costly_may_run(ServerState& state, int slot);

// The lines that the command sends or writes. What goes beyond the share is a debt that later ticks pay off.
void charge_costly(ServerState& state, int slot, std::int64_t lines);

// The waiting lines run from the slot after the one that went last, so that no client keeps the share.
int first_costly_turn(const ServerState& state);

} // namespace Vor_Server
