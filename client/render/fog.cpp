/*
 * Lays over a ground position the fog cell that fits what the player knows of four tiles.
 * find_clear_fog must run first, once the sheet is in art_images: it marks in clear_fog_cells the
 * cells that hide nothing, and draw_fog skips those. Both must number the cells alike.
 */
#include "client/render/fog.h"

#include "client/render/sheets.h"
#include "client/state/queries.h"
#include "data/grid.h"
#include "platform/pixels.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

constexpr int cell_number(Point cell) {
    return cell.y * sheet::fog_cells.w + cell.x;
}

} // namespace

void draw_fog(const ClientState& state, Point position) {
    if (state.fog_toggle) return;

    // 0 for an unknown tile, 1 for one that was seen, 2 for one in view.
    const auto knowledge = [&](Point step) {
        const Tile& tile = get_tile(state, position + step);
        return has_bit(tile.explored, state.my_id) + has_bit(tile.fow, state.my_id);
    };
    // Each coordinate packs two tiles as base-3 digits, 0 to 8: own tile 2, sw 1, se 0 and s 2
    // give cell {5, 6}.
    const Point cell{knowledge(step::none) + 3 * knowledge(step::sw),
                     knowledge(step::se) + 3 * knowledge(step::s)};
    if (!state.clear_fog_cells[cell_number(cell)]) draw_on_map(state, sheet::fog, cell, position);
}

void find_clear_fog(ClientState& state) {
    const SurfaceRef image = state.art_images[sheet::fog.slot];
    for (int number = 0; number < std::ssize(state.clear_fog_cells); ++number) {
        const Point cell = numbered_cell(number, sheet::fog_cells.w);
        const Point corner{cell.x * sheet::fog.cell.w, cell.y * sheet::fog.cell.h};
        state.clear_fog_cells[number] = is_clear(image, rect_at(corner, sheet::fog.cell));
    }
}

} // namespace Vor_Render
