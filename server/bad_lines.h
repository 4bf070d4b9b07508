// The console's reports of lines that are no command: a few a second for each slot, and then a line that
// counts the rest, so that no client can fill the log.
#pragma once

#include "server/state.h"

namespace Vor_Server {

// Counts one more bad line of the slot, and answers whether it is to be reported.
bool report_bad_line(ServerState& state, int slot);

// At the end of each second: says for each slot how many of its bad lines were left out.
void end_bad_line_second(ServerState& state);

} // namespace Vor_Server
