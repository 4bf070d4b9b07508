/*
 * Carries out a slot's orders to found a city, lay a road or choose a city's production. Each
 * looks up the unit or city among the slot's own and changes the state before it sends the lines
 * that tell of it. Roads and cities are told to all on the slot's allowance, production to the
 * sender alone.
 */
#include "server/build_orders.h"

#include "base/tables.h"
#include "data/limits.h"
#include "data/rules.h"
#include "server/chat_share.h"
#include "server/connections.h"
#include "server/lobby.h"
#include "server/world.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

constexpr std::string_view need_redraw = "need_redraw";

void build_road_at(ServerState& state, int slot, Point position) {
    const int index = tile_index(state, position);
    state.tiles[index].overlays |= road_overlay;
    tell_all(state, slot, tile_line(state, index));
    tell_all(state, slot, need_redraw);
}

} // namespace

void build_city(ServerState& state, int slot, int unit_id, const std::string& name) {
    const std::optional<Unit> founder = owned_by(slot, state.units, unit_id);
    if (!founder || !is_fit_name(name) || state.cities.size() >= max_cities) return;
    // Asked last, because a refusal is counted: an order that fails for another reason never gets
    // this far.
    if (!may_order_for_all(state, slot)) return;

    const City city{
        .id = state.cities.next_id(), .x = founder->x, .y = founder->y, .name = name, .owner = slot};
    state_update_city(state, city);
    tell_all(state, slot, city_line(city));
    tell_all(state, slot, need_redraw);
    // No has_road test is needed, as setting the bit again changes nothing.
    build_road_at(state, slot, position_of(city));
    state_delete_unit(state, unit_id);
    tell_all(state, slot, delete_unit_line(unit_id));
}

// A road where one lies already changes nothing, and nobody need hear of it.
void build_road(ServerState& state, int slot, int unit_id) {
    const std::optional<Unit> builder = owned_by(slot, state.units, unit_id);
    if (!builder || has_road(state.tiles[tile_index(state, position_of(*builder))])) return;
    if (may_order_for_all(state, slot)) build_road_at(state, slot, position_of(*builder));
}

void build_proto(ServerState& state, int slot, int city_id, const std::string& proto_name) {
    std::optional<City> city = owned_by(slot, state.cities, city_id);
    const Proto* proto = find_by(state.protos, &Proto::name, proto_name);
    if (!city || !proto) return;

    // The distance from the start of the table is the index: the third proto gives 2.
    city->build_id = static_cast<int>(proto - state.protos.data());
    city->build_type = builds_unit;
    // owned_by gave a copy, so the choice counts only once it is written back.
    state_update_city(state, *city);
    send_line(state, slot, city_line(*city));
}

} // namespace Vor_Server
