/*
 * Looks things up in the client's state and falls back to a default record, null or -1 where a
 * table has no entry. Positions on the map are wrapped to a tile index first. Tiles, races and
 * protos come back as references, so they must not be kept while their tables are resized.
 */
#include "client/state/queries.h"

#include <algorithm>
#include <iterator>

#include "base/tables.h"
#include "data/grid.h"
#include "data/rules.h"

namespace Vor_Data_Client {

using namespace Vor_Base;
using namespace Vor_Data;

const Tile& get_tile(const ClientState& state, Point position) {
    return entry_or(state.tiles, wrap_tile_index(state.map_size(), position), default_tile);
}

void set_tile(ClientState& state, Point position, const Tile& tile) {
    // A position without an entry is ignored, so the shared default tile is not overwritten.
    if (Tile* place = entry_at(state.tiles, wrap_tile_index(state.map_size(), position))) *place = tile;
}

bool tile_explored(const ClientState& state, Point position) {
    return has_bit(get_tile(state, position).explored, state.my_id);
}

bool is_master(const ClientState& state) {
    // Both numbers start at -1, so equality alone would make a client without a number the master.
    return state.master_id >= 0 && state.master_id == state.my_id;
}

int own_race(const ClientState& state) {
    const Player* player = entry_at(state.players, state.my_id);
    return player ? player->race : -1;
}

const Race& race_at(const ClientState& state, int race) {
    return entry_or(state.races, race, default_race);
}

const Proto& proto_of(const ClientState& state, const Unit& unit) {
    return entry_or(state.protos, unit.proto, default_proto);
}

bool can_move(const ClientState& state, const Unit& unit) {
    // Movement is counted in thirds: a unit with a single third left can still move.
    return thirds_left(proto_of(state, unit), unit) > 0;
}

std::vector<Unit> own_units(const ClientState& state) {
    std::vector<Unit> own;
    // These are copies, so a caller may change the state's units while it goes through the list.
    std::ranges::copy_if(state.units, std::back_inserter(own),
                         [&](const Unit& unit) { return unit.owner == state.my_id; });
    return own;
}

const Unit* selected_unit(const ClientState& state) {
    return state.units.find(state.current_unit);
}

} // namespace Vor_Data_Client
