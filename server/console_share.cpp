#include "server/console_share.h"

#include <algorithm>

#include "base/trace.h"
#include "data/limits.h"

namespace Vor_Server {

using namespace Vor_Config;
using namespace Vor_Data_Server;

void report_for(ServerState& state, int slot, std::string_view text) {
    ConsoleShare& console = state.console;
    const auto size = std::ssize(text);
    if (console.spent[slot] + size > max_console_bytes) {
        console.lines_left_out[slot] += std::ranges::count(text, '\n');
        console.bytes_left_out[slot] += size;
        return;
    }
    console.spent[slot] += size;
    Vor_Base::trace("{}", text);
}

void end_console_second(ServerState& state) {
    ConsoleShare& console = state.console;
    for (int slot = 0; slot < player_slots; ++slot) {
        if (console.bytes_left_out[slot] > 0) {
            Vor_Base::trace("player {} had {} more lines for the console, {} bytes, which were left out\n",
                            slot, console.lines_left_out[slot], console.bytes_left_out[slot]);
        }
        console.spent[slot] = std::max<std::int64_t>(console.spent[slot] - console_bytes_per_second, 0);
    }
    console.lines_left_out = {};
    console.bytes_left_out = {};
}

} // namespace Vor_Server
