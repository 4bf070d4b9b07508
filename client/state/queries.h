// Questions about the state. A number that lies outside its table gets the default record.
#pragma once

#include <vector>

#include "client/state/state.h"

namespace Vor_Data_Client {

const Vor_Data::Tile& get_tile(const ClientState& state, Vor_Base::Point position);
void set_tile(ClientState& state, Vor_Base::Point position, const Vor_Data::Tile& tile);
bool tile_explored(const ClientState& state, Vor_Base::Point position);

bool is_master(const ClientState& state);

// The race number of this client's player; -1 while it has none.
int own_race(const ClientState& state);
const Vor_Data::Race& race_at(const ClientState& state, int race);

const Vor_Data::Proto& proto_of(const ClientState& state, const Vor_Data::Unit& unit);
bool can_move(const ClientState& state, const Vor_Data::Unit& unit);
std::vector<Vor_Data::Unit> own_units(const ClientState& state);

// Null when no unit is selected, or when the selected one is gone.
const Vor_Data::Unit* selected_unit(const ClientState& state);

} // namespace Vor_Data_Client
