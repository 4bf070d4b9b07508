// The lines that describe the game, the same on the wire and in a save file.
#pragma once

#include <functional>
#include <string>

#include "server/state.h"

namespace Vor_Server {

std::string tile_line(const ServerState& state, int index);
std::string player_line(const ServerState& state, int slot);
std::string unit_line(const Vor_Data::Unit& unit);
std::string city_line(const Vor_Data::City& city);
std::string delete_unit_line(int unit_id);

// One line for each record of a kind, made when it is asked for. The units and cities are copied as the
// listing is made, and their lines show them as they were then, in that order, whatever the lists go through
// later. The other lines come from the state as it is when they are asked for: it must outlive the listing,
// and its tables must keep at least `count` entries.
struct Listing {
    int count = 0;
    std::function<std::string(int)> line;
    // Adds the same line to a text, for a table too long to make a string of each line; or is empty.
    std::function<void(std::string&, int)> write;
};

using ListingMaker = Listing (*)(const ServerState&);

Listing list_game(const ServerState& state);
Listing list_tiles(const ServerState& state);
Listing list_packed_tiles(const ServerState& state);
Listing list_protos(const ServerState& state);
Listing list_races(const ServerState& state);
Listing list_terrains(const ServerState& state);
Listing list_buildings(const ServerState& state);
Listing list_techs(const ServerState& state);
Listing list_players(const ServerState& state);
Listing list_units(const ServerState& state);
Listing list_cities(const ServerState& state);

} // namespace Vor_Server
