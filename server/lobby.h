// What players say about themselves and to each other, before and during the game.
#pragma once

#include <string>

#include "server/state.h"

namespace Vor_Server {

void parse_ping(ServerState& state, int slot);
void parse_username(ServerState& state, int slot, const std::string& name);
void parse_userrace(ServerState& state, int slot, int race);
void parse_say(ServerState& state, int slot, const std::string& message);

// Only noted: turns end by the clock.
void parse_turn(ServerState& state, int slot);

} // namespace Vor_Server
