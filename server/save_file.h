// The "save" and "load" commands. Any client may send them, so both keep to plain names in the working
// folder. They report to the console alone, and no failure stops the server.
#pragma once

#include <string>

#include "server/state.h"

namespace Vor_Server {

// Replaces nothing but an earlier save, and that only with a complete new one; the players of a slot may
// save under a few names in a run. A costly command: it costs a line for each entry of the folder, and the
// lines that it writes.
void save_game(ServerState& state, int slot, const std::string& name);

// Only makes sure that the file can be opened: nothing is restored. A costly command, for a line for each
// entry of the folder.
void load_game(ServerState& state, int slot, const std::string& name);

} // namespace Vor_Server
