/*
 * Spends one unit of the slot's allowance per bad line, and traces what went unreported when the
 * second ends.
 */
#include "server/bad_lines.h"

#include "base/trace.h"

namespace Vor_Server {

bool report_bad_line(ServerState& state, int slot) {
    return state.bad_lines[slot].spend(1);
}

void end_bad_line_second(ServerState& state) {
    state.bad_lines.end_second([](int slot, const LeftOut& left_out) {
        Vor_Base::trace("player {} sent {} more lines that are no command\n", slot, left_out.lines);
    });
}

} // namespace Vor_Server
