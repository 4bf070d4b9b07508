/*
 * Traces a report only if the slot's meter grants its bytes, and at each second's end traces what
 * was left out.
 */
#include "server/console_share.h"

#include <algorithm>

#include "base/trace.h"

namespace Vor_Server {

void report_for(ServerState& state, int slot, std::string_view text) {
    // Lines are counted by their line feeds, so a text without one counts as none.
    if (state.console[slot].spend(std::ssize(text), std::ranges::count(text, '\n')))
        Vor_Base::trace("{}", text);
}

void end_console_second(ServerState& state) {
    state.console.end_second([](int slot, const LeftOut& left_out) {
        Vor_Base::trace("player {} had {} more lines for the console, {} bytes, which were left out\n", slot,
                        left_out.lines, left_out.cost);
    });
}

} // namespace Vor_Server
