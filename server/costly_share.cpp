/*
 * Keeps one meter of lines for all costly commands, and remembers which slot was charged last so
 * that turns go round.
 */
#include "server/costly_share.h"

namespace Vor_Server {

using namespace Vor_Config;

void refill_costly_share(ServerState& state) {
    state.costly.refill();
}

// Nothing is left out: the line waits instead.
bool costly_may_run(ServerState& state, int slot) {
    if (state.costly.admits(0)) return true;
    state.players[slot].waiting = true;
    return false;
}

void charge_costly(ServerState& state, int slot, std::int64_t lines) {
    state.costly.charge(lines);
    state.costly_last = slot;
}

int first_costly_turn(const ServerState& state) {
    // After the last slot the remainder brings the turn back to slot 0.
    return (state.costly_last + 1) % player_slots;
}

} // namespace Vor_Server
