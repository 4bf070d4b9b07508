// What players say about themselves and to each other, before and during the game.
#pragma once

#include <string>

#include "server/state.h"

namespace Vor_Server {

// A name that every player sees, in the player and chat lines or on the map: one that can forge no line, and
// short enough that repeating it costs little. Any other changes nothing and sends nothing.
bool is_fit_name(const std::string& name);

void parse_ping(ServerState& state, int slot);

// These go to every player, a few a second for each slot; the rest change nothing and send nothing.
void parse_username(ServerState& state, int slot, const std::string& name);
void parse_userrace(ServerState& state, int slot, int race);
// So does a text with a control character.
void parse_say(ServerState& state, int slot, const std::string& message);

// Only noted: turns end by the clock.
void parse_turn(ServerState& state, int slot);

} // namespace Vor_Server
