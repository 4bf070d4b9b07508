/*
 * Opens a panel at the pointer with what can be seen or done on one tile. Entries are gathered in
 * a fixed order: terrain, units, then the player's own city. What an entry does is a callback that
 * runs after the click has closed the panel, so the callbacks hold copies or ids of the records
 * and not references to them.
 */
#include "client/ui/tile_panel.h"

#include <algorithm>

#include "base/tables.h"
#include "client/net/selection.h"
#include "client/state/queries.h"
#include "client/ui/city_panels.h"
#include "client/ui/panel.h"
#include "data/grid.h"
#include "data/limits.h"
#include "data/record_lines.h"
#include "data/rules.h"

namespace Vor_Ui {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;
using namespace Vor_Panel;

namespace {

void terrain_report(const ClientState& state, Point position) {
    const Tile& tile = get_tile(state, position);
    const auto terrain = [&](int code) {
        // A code without a record in the table is shown as default_terrain.
        return show_terrain(entry_or(state.terrains, code, default_terrain));
    };
    show_message(state, "({},{}) : {}\n", position.x, position.y, show_tile(tile));
    show_message(state, "terrain_base : {}\n", terrain(base_terrain(tile)));
    show_message(state, "terrain_real : {}\n", terrain(real_terrain(tile)));
}

// In whole points, to the nearest.
int moves_left(const Proto& proto, const Unit& unit) {
    // Adding 1 before dividing by 3 rounds to the nearest: 5 thirds give 2, 4 give 1. A negative
    // rest shows as 0.
    return std::max(0, floor_div(wrapping_add(thirds_left(proto, unit), 1), in_thirds(1)));
}

std::string unit_description(const ClientState& state, const Unit& unit) {
    const Proto& proto = proto_of(state, unit);
    return fmt::format("{} ({}.{}.{}/{})", proto.name, proto.attack, proto.defense, moves_left(proto, unit),
                       proto.movement);
}

Entry unit_entry(ClientState& state, const Unit& unit) {
    const std::string description = unit_description(state, unit);
    // Another player's unit gets no action, so a click on it just closes the panel.
    if (unit.owner != state.my_id) return {fmt::format("Contact {}", description)};
    return {fmt::format("Activer {}", description), [&state, unit] { Vor_Client::select_unit(state, unit); }};
}

} // namespace

void tile_panel(ClientState& state, Point tile, Point pointer) {
    const auto is_here = [&](const auto& record) {
        return same_tile(state.map_size(), position_of(record), tile);
    };

    std::vector<Entry> entries = {{"Infos terrain", [&state, tile] { terrain_report(state, tile); }}};
    for (const Unit& unit : state.units) {
        // The terrain entry counts too, so one unit fewer than the limit fits.
        if (is_here(unit) && entries.size() < Vor_Config::max_shown_lines)
            entries.push_back(unit_entry(state, unit));
    }
    const auto is_own_city_here = [&](const City& city) {
        return city.owner == state.my_id && is_here(city);
    };
    if (const City* own = find_first(state.cities, is_own_city_here)) {
        // City Info keeps a copy of the city as it is now, City Build just its id.
        entries.push_back({"City Info", [&state, city = *own] { city_info_box(state, city); }});
        entries.push_back({"City Build", [&state, id = own->id] { city_build_panel(state, id); }});
    }
    run_panel(state, build_panel(state, pointer, std::move(entries)));
}

} // namespace Vor_Ui
