/*
 * Turns the player's orders into lines for the server. Those that need no more input are sent at
 * once, while founding a city and chat open a prompt and send from its callback, when the text is
 * accepted. No unit or city is changed here; end_turn alone sets something itself, the turn state.
 */
#include "client/ui/orders.h"

#include <algorithm>

#include "client/net/connection.h"
#include "client/state/queries.h"
#include "client/ui/prompt_box.h"
#include "data/grid.h"
#include "data/quoted_text.h"
#include "data/rules.h"

namespace Vor_Ui {

using namespace Vor_Base;
using namespace Vor_Client;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

// The race's names in turn.
std::string default_city_name(const ClientState& state) {
    const std::vector<std::string>& names = race_at(state, own_race(state)).city_name;
    // Guards the remainder below against a division by zero.
    if (names.empty()) return {};
    // The number of cities the player owns picks the name, starting over at the end: with 3 names
    // and 4 cities it is names[1].
    return names[std::ranges::count(state.cities, state.my_id, &City::owner) % std::ssize(names)];
}

// The founder can die while the prompt is open, and its id can pass to a new unit.
void send_build_city(const ClientState& state, const Unit& founder, const std::string& name) {
    const Unit* unit = state.units.find(founder.id);
    const bool still_there = unit && unit->owner == state.my_id && unit->proto == founder_proto &&
                             same_tile(state.map_size(), position_of(*unit), position_of(founder));
    // Accepting an empty name founds nothing.
    if (still_there && !name.empty())
        send_to_server(state, fmt::format("build_city {} {}", founder.id, quoted_text(name)));
}

void send_chat(const ClientState& state, const std::string& text) {
    if (text.empty()) return;
    // "/turn" is sent as "turn", and "hello" as "say hello".
    send_to_server(state, text.starts_with('/') ? text.substr(1) : fmt::format("say {}", text));
}

} // namespace

void send_move(const ClientState& state, std::string_view direction) {
    // current_unit goes out as it stands, with no look at the unit first.
    send_to_server(state, fmt::format("move {} {}", state.current_unit, quoted_text(direction)));
}

void found_city(ClientState& state) {
    const Unit* unit = selected_unit(state);
    if (!unit || unit->proto != founder_proto) return;
    // The callback keeps a copy of the unit, since the pointer may no longer be valid by the time
    // the name is typed.
    prompt_box(state, "city name :", default_city_name(state),
               [&state, founder = *unit](const std::string& name) { send_build_city(state, founder, name); });
}

void build_road_key(ClientState& state) {
    const Unit* unit = selected_unit(state);
    if (unit && unit->proto == road_builder_proto)
        send_to_server(state, fmt::format("build_road {}", unit->id));
}

void end_turn(ClientState& state) {
    trace("\"SPACE !\"\n");
    send_to_server(state, "turn");
    // Set at once, without waiting for an answer from the server.
    state.turn_state = TurnState::turn_ended;
    show_message(state, "waiting for other players ...\n");
}

void chat_key(ClientState& state) {
    trace("\"ENTER !\"\n");
    prompt_box(state, "say :", "", [&state](const std::string& text) { send_chat(state, text); });
}

} // namespace Vor_Ui
