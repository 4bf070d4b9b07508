#include "server/bad_lines.h"

#include "base/trace.h"
#include "data/limits.h"

namespace Vor_Server {

using namespace Vor_Config;
using namespace Vor_Data_Server;

bool report_bad_line(ServerState& state, int slot) {
    BadLines& lines = state.bad_lines;
    if (lines.reported[slot] < max_reported_lines) {
        ++lines.reported[slot];
        return true;
    }
    ++lines.left_out[slot];
    return false;
}

void end_bad_line_second(ServerState& state) {
    BadLines& lines = state.bad_lines;
    for (int slot = 0; slot < player_slots; ++slot) {
        if (lines.left_out[slot] > 0)
            Vor_Base::trace("player {} sent {} more lines that are no command\n", slot, lines.left_out[slot]);
    }
    lines = {};
}

} // namespace Vor_Server
