#include "server/world.h"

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
    const Unit unit{.id = next_id(state.units),
                    .owner = owner,
                    .proto = proto,
                    .x = position.x,
                    .y = position.y,
                    .rank = 1};
    store_first(state.units, unit);
    return unit;
}

void state_update_unit(ServerState& state, const Unit& unit) {
    store_first(state.units, unit);
}

void state_update_city(ServerState& state, const City& city) {
    store_first(state.cities, city);
}

void state_delete_unit(ServerState& state, int unit_id) {
    remove_by_id(state.units, unit_id);
}

} // namespace Vor_Server
