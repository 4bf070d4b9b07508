// The turn clock, and what happens when it runs out.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Announces the current turn and winds up the clock.
void begin_turn(ServerState& state);

// Takes one tick off the clock, and announces every full second.
void game_tick(ServerState& state);

void end_of_turn(ServerState& state);

} // namespace Vor_Server
