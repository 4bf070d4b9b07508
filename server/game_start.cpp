/*
 * Hands the players present their first units when the master starts the game, uncovers the map
 * around units and cities, and begins the first turn. A player's position comes from the start
 * location of the slot or, if there is none, from a list of the land tiles.
 */
#include "server/game_start.h"

#include <array>

#include "base/tables.h"
#include "base/trace.h"
#include "data/grid.h"
#include "data/rules.h"
#include "server/connections.h"
#include "server/turn.h"
#include "server/visibility.h"
#include "server/world.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

constexpr std::array first_units = {founder_proto, road_builder_proto, first_fighter_proto};

// The middle of the slot's own eighth of the land, so that no two such players start together.
Point spare_start(const ServerState& state, int slot) {
    std::vector<int> land;
    for (int index = 0; index < std::ssize(state.tiles); ++index) {
        if (!is_water(state.tiles[index])) land.push_back(index);
    }
    if (land.empty()) return {};
    // With eight slots and 80 land tiles, slot 0 gets entry 80 * 1 / 8 / 2 = 5 and slot 7 gets 80
    // * 15 / 8 / 2 = 75, so the index stays below the size.
    return tile_position(state.map_size(), land[land.size() * (2 * slot + 1) / player_slots / 2]);
}

// The first start location belongs to no slot.
Point start_position(const ServerState& state, int slot) {
    if (const Sloc* location = entry_at(state.aux_table, slot + 1)) return position_of(*location);
    const Point spare = spare_start(state, slot);
    trace("no start location for player {} : starting at ({},{})\n", slot, spare.x, spare.y);
    return spare;
}

void give_first_units(ServerState& state, int slot) {
    const Point position = start_position(state, slot);
    for (const int proto : first_units)
        send_line(state, slot, unit_line(state_add_unit(state, slot, proto, position)));
}

} // namespace

void start_game(ServerState& state, int slot) {
    if (state.started || slot != state.master) return;
    trace("start game !\n");

    for (int player = 0; player < player_slots; ++player) {
        if (!is_free_slot(state.players[player])) give_first_units(state, player);
    }
    // Waits until everybody has units, since it walks the whole list, units that were there before
    // included.
    for (const Unit& unit : state.units) reveal_around(state, unit);
    for (const City& city : state.cities) reveal_around_city(state, city);
    begin_turn(state);
}

} // namespace Vor_Server
