/*
 * Asks the server for one kind of record at a time and runs an event loop behind a box until the
 * answer is complete. The flag request_done links the two sides: it is cleared here, and the wait
 * ends once it is set. The game record must come first, because the size of the map and its tables
 * is taken from it.
 */
#include "client/ui/download.h"

#include <array>

#include "client/net/connection.h"
#include "client/net/record_messages.h"
#include "client/render/projection.h"
#include "client/ui/wait_box.h"

namespace Vor_Ui {

using namespace Vor_Base;
using namespace Vor_Client;
using namespace Vor_Data;

namespace {

constexpr std::array record_kinds = {"tile_packed", "proto", "race", "building", "player",
                                     "terrain",     "tech",  "unit", "city"};

constexpr int large_table = 256;
constexpr int small_table = 32;

} // namespace

bool download_map(ClientState& state, std::string_view kind) {
    // Cleared before the request goes out, or the flag left by the previous download would end
    // this wait at once.
    state.request_done = false;
    send_to_server(state, fmt::format("{} ?", kind));
    install_network_handler(state);
    return wait_box(state, fmt::format("downloading map ({}) ...\n", kind),
                    [&state] { return state.request_done; });
}

void prepare_tables(ClientState& state) {
    state.tiles.assign(tile_count(state.game), default_tile);
    state.map_width = state.game.w;
    state.map_height = state.game.h;
    state.units.clear();
    state.cities.clear();
    // Numbers 0 to 255, or 0 to 31 in the small tables, have a default record before any line
    // arrives.
    state.protos.assign(large_table, default_proto);
    state.races.assign(small_table, default_race);
    state.terrains.assign(small_table, default_terrain);
    state.buildings.assign(large_table, default_building);
    state.techs.assign(large_table, default_tech);
}

bool download_game(ClientState& state) {
    if (!download_map(state, "game")) return false;
    prepare_tables(state);
    for (const std::string_view kind : record_kinds) {
        if (!download_map(state, kind)) return false;
    }
    const Point extent = Vor_Render::map_pixel({state.map_width, state.map_height});
    // Starts the view at half the map's pixel extent: an extent of (4000, 2000) gives (2000,
    // 1000).
    state.view_origin = {extent.x / 2, extent.y / 2};
    return true;
}

} // namespace Vor_Ui
