// A fight between two units.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Fights round after round until one of the two is gone. The winner keeps the hits that it took.
void combat(ServerState& state, Vor_Data::Unit attacker, Vor_Data::Unit defender);

} // namespace Vor_Server
