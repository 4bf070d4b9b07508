#include "server/turn.h"

#include <utility>

#include <fmt/core.h>

#include "base/tables.h"
#include "data/limits.h"
#include "data/rules.h"
#include "server/connections.h"
#include "server/world.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

constexpr int shields_per_turn = 5;
constexpr int countdown_period_ms = 1000;

// At most one unit in a turn; shields beyond its cost are kept. While the units are as many as a client
// takes, the shields are kept until there is room.
void city_production(ServerState& state, City city) {
    city.shield = wrapping_add(city.shield, shields_per_turn);
    const Proto* proto = city.build_type == builds_unit ? entry_at(state.protos, city.build_id) : nullptr;
    const bool room = state.units.size() < max_units;
    if (proto && room && city.shield >= in_shields(proto->shield_cost)) {
        city.shield = wrapping_sub(city.shield, in_shields(proto->shield_cost));
        state_add_unit(state, city.owner, city.build_id, position_of(city));
    }
    state_update_city(state, city);
}

} // namespace

void begin_turn(ServerState& state) {
    broadcast(state, fmt::format("start {}", state.game.turn));
    state.started = true;
    state.clock = initial_countdown;
}

void game_tick(ServerState& state) {
    state.clock -= tick_ms;
    if (state.clock <= 0) end_of_turn(state);
    if (state.clock % countdown_period_ms == 0) broadcast(state, fmt::format("countdown {}", state.clock));
}

void end_of_turn(ServerState& state) {
    state.units.change_each([](Unit& unit) { unit.moved = 0; });
    state.game.turn = wrapping_add(state.game.turn, 1);

    // Storing a city moves it to the front, so the walk takes the list and stores each city into a new one.
    for (const City& city : std::exchange(state.cities, {})) city_production(state, city);

    send_table_to_all(state, list_units(state));
    send_table_to_all(state, list_cities(state));
    begin_turn(state);
}

} // namespace Vor_Server
