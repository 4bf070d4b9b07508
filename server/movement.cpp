/*
 * Carries out a unit's step: checks it, stores it, lets it start a fight and announces the
 * arrival. The checks and the changes work on a copy of the unit, which reaches the state only
 * through state_update_unit, so a refusal on the way needs nothing undone.
 */
#include "server/movement.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/tables.h"
#include "data/grid.h"
#include "data/rules.h"
#include "server/chat_share.h"
#include "server/combat.h"
#include "server/connections.h"
#include "server/visibility.h"
#include "server/world.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

Point step_toward(std::string_view name) {
    const Direction* direction = find_by(direction_table, &Direction::name, name);
    return direction ? direction->step : step::none;
}

bool can_enter(const Proto& proto, const Tile& tile) {
    if (proto.class_ == land_class) return !is_water(tile);
    if (proto.class_ == sea_class) return is_water(tile);
    return true;
}

// In thirds. A terrain that the rules do not have costs one point.
int step_cost(const ServerState& state, const Tile& tile) {
    // A road sets the price whatever the terrain: one third of a point, where a terrain of cost 2
    // takes six thirds.
    if (has_road(tile)) return 1;
    const Terrain* terrain = entry_at(state.terrains, real_terrain(tile));
    return in_thirds(terrain ? terrain->movement_cost : 1);
}

// Only the first enemy on the tile fights.
void attack_any_enemy(ServerState& state, const Unit& mover) {
    const Unit* enemy = find_first(state.units, [&](const Unit& other) {
        return other.owner != mover.owner &&
               same_tile(state.map_size(), position_of(other), position_of(mover));
    });
    if (!enemy) return;
    // Told before the fight, while enemy still points to a record in the list.
    tell_all(state, mover.owner, fmt::format("combat {} {}", mover.id, enemy->id));
    combat(state, mover, *enemy);
}

void announce_arrival(ServerState& state, const Unit& unit) {
    tell_all(state, unit.owner, fmt::format("movement {} {} {}", unit.id, unit.x, unit.y));
    // The full record goes to the owner alone.
    send_line(state, unit.owner, unit_line(unit));
    reveal_around(state, unit);
}

} // namespace

void parse_move(ServerState& state, int slot, int unit_id, const std::string& direction) {
    std::optional<Unit> unit = owned_by(slot, state.units, unit_id);
    if (!unit) return;
    const Proto& proto = proto_of(state, *unit);
    const Point target = position_of(*unit) + step_toward(direction);
    const Tile& tile = state.tiles[tile_index(state, target)];
    // A unit with movement 1 has 3 thirds. After a road step 2 are left, so it may still enter
    // terrain of cost 2, and its count then stops at 3 instead of reaching 7.
    if (!can_enter(proto, tile) || thirds_left(proto, *unit) <= 0) return;
    // Asked last, so that a step the rules refuse never gets as far as the allowance.
    if (!may_order_for_all(state, slot)) return;

    // Any movement that is left pays for a step, however dear.
    unit->moved = std::min(in_thirds(proto.movement), wrapping_add(unit->moved, step_cost(state, tile)));
    unit->x = target.x;
    unit->y = target.y;
    state_update_unit(state, *unit);

    attack_any_enemy(state, *unit);
    // Looked up again by its number, since the fight may have removed the unit or changed it, and
    // the copy here would not show that.
    if (const Unit* survivor = state.units.find(unit_id)) announce_arrival(state, *survivor);
}

} // namespace Vor_Server
