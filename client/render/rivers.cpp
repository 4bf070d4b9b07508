#include "client/render/rivers.h"

#include <array>

#include "client/render/sheets.h"
#include "client/state/queries.h"
#include "data/rules.h"

namespace Vor_Render {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

// The tiles around a vertex.
constexpr Point above{0, -1};
constexpr Point right{1, 0};
constexpr Point below{0, 1};
constexpr Point left{-1, 0};

// An edge has a tile on either bank, and each of them can say that a river runs there.
struct Bank {
    Point tile;
    int edge;
};

// In the order of their bits in a cell's number: north-west, north-east, south-west, south-east.
constexpr std::array<std::array<Bank, 2>, 4> segments = {{
    {{{left, river_edge::ne}, {above, river_edge::sw}}},
    {{{above, river_edge::se}, {right, river_edge::nw}}},
    {{{below, river_edge::nw}, {left, river_edge::se}}},
    {{{right, river_edge::sw}, {below, river_edge::ne}}},
}};

constexpr int river_columns = 4;

bool is_flood_plain(const Tile& tile) {
    return real_terrain(tile) == terrain_code::flood_plain;
}

} // namespace

void draw_river_cell(const ClientState& state, Point vertex) {
    if (!tile_explored(state, vertex + below)) return;

    int rivers = 0;
    int floods = 0;
    bool by_water = false;
    bool by_high_ground = false;
    for (int bit = 1; const auto& [first_bank, second_bank] : segments) {
        const Tile& first = get_tile(state, vertex + first_bank.tile);
        const Tile& second = get_tile(state, vertex + second_bank.tile);
        if (has_river(first, first_bank.edge) || has_river(second, second_bank.edge)) {
            rivers |= bit;
            if (is_flood_plain(first) || is_flood_plain(second)) floods |= bit;
        }
        by_water |= is_water(first);
        by_high_ground |= is_high_ground(first);
        bit <<= 1;
    }
    if (rivers == 0) return;

    if (floods != 0) draw_on_map(state, sheet::flood_plains, numbered_cell(floods, river_columns), vertex);
    const bool delta = (by_water || floods != 0) && !by_high_ground;
    draw_on_map(state, delta ? sheet::delta_rivers : sheet::mountain_rivers,
                numbered_cell(rivers, river_columns), vertex);
}

} // namespace Vor_Render
