// The server's contact with the network, paced by the tick.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Accepts at most one client, reads once from each that has sent something, moves the downloads on, sends
// what this tick has for each client, as far as its socket takes it, and lets go of silent ones.
void run_server(ServerState& state, int timeout_ms);

void accept_client(ServerState& state);

} // namespace Vor_Server
