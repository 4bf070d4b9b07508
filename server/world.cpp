/*
 * Wraps positions to tile indices, looks up unit types with a default for unknown ones, and makes
 * the changes to the unit and city lists, whose records are found by id.
 */
#include "server/world.h"

#include "base/tables.h"
#include "data/grid.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Data;

int tile_index(const ServerState& state, Point position) {
    return wrap_tile_index(state.map_size(), position);
}

const Proto& proto_of(const ServerState& state, const Unit& unit) {
    return entry_or(state.protos, unit.proto, default_proto);
}

// A fresh unit can carry one hit.
Unit state_add_unit(ServerState& state, int owner, int proto, Point position) {
    const Unit unit{.id = state.units.next_id(),
                    .owner = owner,
                    .proto = proto,
                    .x = position.x,
                    .y = position.y,
                    .rank = 1};
    state.units.store_first(unit);
    return unit;
}

// A caller that changed a copy, such as one from owned_by, must store it here for the change to
// count.
void state_update_unit(ServerState& state, const Unit& unit) {
    state.units.store_first(unit);
}

// This reorders `cities`, so a caller that walks the list must take it out first, as end_of_turn
// does.
void state_update_city(ServerState& state, const City& city) {
    state.cities.store_first(city);
}

void state_delete_unit(ServerState& state, int unit_id) {
    state.units.remove(unit_id);
}

} // namespace Vor_Server
