#include "server/lobby.h"

#include <functional>

#include <fmt/core.h>

#include "base/latin1.h"
#include "data/limits.h"
#include "server/chat_share.h"
#include "server/connections.h"

namespace Vor_Server {

using namespace Vor_Data;

namespace {

// A change that every player is told of stands only if the slot's allowance lets the line go.
void change_player(ServerState& state, int slot, const std::function<void(Player&)>& change) {
    Player& player = state.players[slot];
    const Player before = player;
    change(player);
    const std::string line = player_line(state, slot);
    if (!may_tell_all(state, slot, line)) {
        player = before;
        return;
    }
    broadcast(state, line);
}

} // namespace

// Chat lines carry the name unescaped, where a line feed could forge a line of the server's.
bool is_fit_name(const std::string& name) {
    return name.size() <= Vor_Config::max_name_length && !Vor_Base::has_control(name);
}

void parse_ping(ServerState& state, int slot) {
    send_line(state, slot, "pong");
}

void parse_username(ServerState& state, int slot, const std::string& name) {
    if (is_fit_name(name)) change_player(state, slot, [&](Player& player) { player.name = name; });
}

void parse_userrace(ServerState& state, int slot, int race) {
    change_player(state, slot, [&](Player& player) { player.race = race; });
}

// Every player's client shows the text, where a control byte could move, clear or retitle a terminal.
void parse_say(ServerState& state, int slot, const std::string& message) {
    if (Vor_Base::has_control(message)) return;
    const std::string line = fmt::format("say {} > {}", state.players[slot].name, message);
    if (may_tell_all(state, slot, line)) broadcast(state, line);
}

void parse_turn(ServerState& state, int slot) {
    state.players[slot].turn_done = true;
}

} // namespace Vor_Server
