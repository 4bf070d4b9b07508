#include "server/lobby.h"

#include <fmt/core.h>

#include "base/latin1.h"
#include "data/limits.h"
#include "server/connections.h"

namespace Vor_Server {

// Chat lines carry the name unescaped, where a line feed could forge a line of the server's.
bool is_fit_name(const std::string& name) {
    return name.size() <= Vor_Config::max_name_length && !Vor_Base::has_control(name);
}

void parse_ping(ServerState& state, int slot) {
    send_line(state, slot, "pong");
}

void parse_username(ServerState& state, int slot, const std::string& name) {
    if (!is_fit_name(name)) return;
    state.players[slot].name = name;
    broadcast(state, player_line(state, slot));
}

void parse_userrace(ServerState& state, int slot, int race) {
    state.players[slot].race = race;
    broadcast(state, player_line(state, slot));
}

// Every player's client shows the text, where a control byte could move, clear or retitle a terminal.
void parse_say(ServerState& state, int slot, const std::string& message) {
    if (Vor_Base::has_control(message)) return;
    broadcast(state, fmt::format("say {} > {}", state.players[slot].name, message));
}

void parse_turn(ServerState& state, int slot) {
    state.players[slot].turn_done = true;
}

} // namespace Vor_Server
