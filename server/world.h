// Questions about the map and its units, and the changes to the lists of units and cities.
#pragma once

#include <optional>

#include "server/state.h"

namespace Vor_Server {

// A scenario is only taken if it has a tile for every position, so this is always an index of `tiles`.
int tile_index(const ServerState& state, Vor_Base::Point position);

// A type that the rules do not have can neither move nor fight.
const Vor_Data::Proto& proto_of(const ServerState& state, const Vor_Data::Unit& unit);

// A copy of the unit or city with this id, if it belongs to the player.
template <class Record>
std::optional<Record> owned_by(int slot, const Vor_Data::RecordList<Record>& records, int id) {
    const Record* record = records.find(id);
    if (!record || record->owner != slot) return std::nullopt;
    return *record;
}

// What is stored goes to the front of its list, and so is the first to be sent. Nobody is told.
Vor_Data::Unit state_add_unit(ServerState& state, int owner, int proto, Vor_Base::Point position);
void state_update_unit(ServerState& state, const Vor_Data::Unit& unit);
void state_update_city(ServerState& state, const Vor_Data::City& city);
void state_delete_unit(ServerState& state, int unit_id);

} // namespace Vor_Server
