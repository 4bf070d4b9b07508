#include "server/costly_share.h"

#include <algorithm>

namespace Vor_Server {

using namespace Vor_Config;

void refill_costly_share(ServerState& state) {
    state.costly_lines = std::min<std::int64_t>(state.costly_lines + costly_lines_per_tick, max_costly_lines);
}

bool costly_may_run(ServerState& state, int slot) {
    if (state.costly_lines > 0) return true;
    state.players[slot].waiting = true;
    return false;
}

void charge_costly(ServerState& state, int slot, std::int64_t lines) {
    state.costly_lines -= lines;
    state.costly_last = slot;
}

int first_costly_turn(const ServerState& state) {
    return (state.costly_last + 1) % player_slots;
}

} // namespace Vor_Server
