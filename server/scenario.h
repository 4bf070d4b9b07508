// The world and the rules that a game begins with.
#pragma once

#include <string_view>

#include "server/state.h"

namespace Vor_Server {

// A scenario without unit types takes all its rules from the rules file. A saved game's units and cities
// are not taken over. A map that cannot be played, and rules that answer a request at more length than a
// client's backlog holds, are fatal errors.
void load_scenario(ServerState& state, std::string_view name);

} // namespace Vor_Server
