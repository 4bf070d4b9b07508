// Founding cities, laying roads and choosing what a city produces.
//
// Each order names one of the sender's own units or cities; any other changes nothing and gets no answer.
#pragma once

#include <string>

#include "server/state.h"

namespace Vor_Server {

// The unit becomes the city, and its tile gets a road. Not beyond the cities that a client takes.
void build_city(ServerState& state, int slot, int unit_id, const std::string& name);

void build_road(ServerState& state, int slot, int unit_id);

// The other players learn of it at the end of the turn.
void build_proto(ServerState& state, int slot, int city_id, const std::string& proto_name);

} // namespace Vor_Server
