// The console's allowance for each slot: what the lines of its clients may have the server write, in bytes.
// Past it a report is only counted, so that no peer can fill the log, or hold up the server on a slow
// console.
#pragma once

#include <string_view>

#include "server/state.h"

namespace Vor_Server {

// Writes the text if what is left of the slot's allowance holds all of it; otherwise counts its lines.
void report_for(ServerState& state, int slot, std::string_view text);

// At the end of each second: pays off a second's worth, and says for each slot how much was left out.
void end_console_second(ServerState& state);

} // namespace Vor_Server
