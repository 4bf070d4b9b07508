// The allowance of each slot for what every player is sent on its word: chat, the changes of a name or a
// race, and the lines of its roads, cities, moves and fights. Past it they are dropped, so that a few slots
// cannot crowd a player's link.
#pragma once

#include <string_view>

#include "server/state.h"

namespace Vor_Server {

// Answers whether the slot may have the line of chat, name or race sent to all, and charges it if so;
// otherwise counts it. A line goes while any of the allowance is left, however long: what it takes beyond,
// the next seconds pay back.
bool may_tell_all(ServerState& state, int slot, std::string_view line);

// Answers whether the slot's order, which sends lines to all, may run; otherwise counts it. What it sends is
// known only once it has run, so it runs while any of the allowance is left, and `tell_all` charges its
// lines. An order that may not run must change nothing.
bool may_order_for_all(ServerState& state, int slot);

// Sends an order's line to every player, on the slot's allowance.
void tell_all(ServerState& state, int slot, std::string_view line);

// At the end of each second: refills, and says for each slot how many of its lines were dropped.
void end_chat_second(ServerState& state);

} // namespace Vor_Server
