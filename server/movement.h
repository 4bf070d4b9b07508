// One step of one unit.
#pragma once

#include <string>

#include "server/state.h"

namespace Vor_Server {

// A step that the rules refuse changes nothing and gets no answer. An unknown direction is a step in place.
void parse_move(ServerState& state, int slot, int unit_id, const std::string& direction);

} // namespace Vor_Server
