// The allowance of each slot for the lines that every player is sent on its word: chat, and the changes of a
// name or a race. Past it they are dropped, so that a few slots cannot crowd a player's link.
#pragma once

#include <string_view>

#include "server/state.h"

namespace Vor_Server {

// Answers whether the slot may have the line sent to all, and charges it if so; otherwise counts it. A line
// goes while any of the allowance is left, however long: what it takes beyond, the next seconds pay back.
bool may_tell_all(ServerState& state, int slot, std::string_view line);

// At the end of each second: refills, and says for each slot how many of its lines were dropped.
void end_chat_second(ServerState& state);

} // namespace Vor_Server
