/*
 * Paints one map position in layers: ground, then terrain and resource, then the river vertex
 * below it, then the road, so a later layer covers an earlier one. Each layer turns tile data into
 * a cell of an art sheet, and draw_on_map puts that cell on the state's map surface, not on the
 * screen. Hills, rivers and roads also read the tiles around, so a change to one tile can alter
 * the pictures of its neighbours.
 */
#include "client/render/tile_layer.h"

#include "client/render/rivers.h"
#include "client/render/sheets.h"
#include "client/state/queries.h"
#include "data/grid.h"
#include "data/rules.h"

namespace Vor_Render {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

// Cells in one row of a sheet. They must match the art, since numbered_cell divides by them:
// number 20 in 9 columns is column 2, row 2.
constexpr int ground_columns = 9;
constexpr int resource_columns = 6;
constexpr int road_columns = 16;
constexpr Point forest_cell{1, 6};
constexpr Point rich_grassland_cell{0, 3};

// The tile at a cell's bottom corner says which picture it is.
void draw_ground(const ClientState& state, Point position) {
    const Tile& tile = get_tile(state, position + step::s);
    draw_on_map(state, sheet::ground(tile.file), numbered_cell(tile.image, ground_columns), position);
}

const Sheet& forest_sheet(const Tile& tile) {
    // The caller has found a forest by the real terrain; the base terrain only picks which sheet
    // its trees come from.
    switch (base_terrain(tile)) {
    case terrain_code::grassland: return sheet::grassland_forests;
    case terrain_code::tundra: return sheet::tundra_forests;
    default: return sheet::plains_forests;
    }
}

// Hills and mountains grow together with their like, unless a river parts them.
Point high_ground_cell(const ClientState& state, Point position) {
    const auto joins = [&](Point step, int edge) {
        return is_high_ground(get_tile(state, position + step)) &&
               !has_river(get_tile(state, position), edge);
    };
    // A joined side counts as 1 and an open one as 0, so the northern sides give the column and
    // the southern ones the row, both from 0 to 3. Joined at north-east and south-west only, the
    // cell is column 2, row 1.
    return {2 * joins(step::ne, river_edge::ne) + joins(step::nw, river_edge::nw),
            2 * joins(step::se, river_edge::se) + joins(step::sw, river_edge::sw)};
}

void draw_tile_overlays(const ClientState& state, Point position) {
    const Tile& tile = get_tile(state, position);
    switch (real_terrain(tile)) {
    case terrain_code::forest: draw_on_map(state, forest_sheet(tile), forest_cell, position); break;
    case terrain_code::hills:
        draw_on_map(state, sheet::hills, high_ground_cell(state, position), position);
        break;
    case terrain_code::mountains:
        draw_on_map(state, tile.bonuses & snow_bonus ? sheet::snowy_mountains : sheet::mountains,
                    high_ground_cell(state, position), position);
        break;
    case terrain_code::grassland:
        if (tile.bonuses & rich_grassland_bonus)
            draw_on_map(state, sheet::bonuses, rich_grassland_cell, position);
        break;
    default: break;
    }
    // This stands after the switch, so a resource is drawn on any terrain and lies over its hills
    // or trees.
    draw_on_map(state, sheet::resources, numbered_cell(tile.resource, resource_columns), position);
}

// The cell's number has a bit for each neighbour that the road leads on to.
void draw_road(const ClientState& state, Point position) {
    if (!has_road(get_tile(state, position))) return;
    int cell = 0;
    // The order of the steps fixes the bits, from north-east as 1 to north as 128, and has to
    // agree with the sheet. Roads to the east and west give 2 + 32 = 34, which is column 2, row 2.
    // A road without neighbours keeps cell 0.
    for (int bit = 1;
         const Point step : {step::ne, step::e, step::se, step::s, step::sw, step::w, step::nw, step::n}) {
        if (has_road(get_tile(state, position + step))) cell |= bit;
        bit <<= 1;
    }
    draw_on_map(state, sheet::roads, numbered_cell(cell, road_columns), position);
}

} // namespace

void draw_tile(const ClientState& state, Point position) {
    draw_ground(state, position);
    draw_tile_overlays(state, position);
    // One row down turns a tile's position into a vertex, whose x + y is odd. The river stays
    // undrawn while the tile below that vertex is unexplored.
    draw_river_cell(state, position + Point{0, 1});
    draw_road(state, position);
}

} // namespace Vor_Render
