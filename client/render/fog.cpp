#include "client/render/fog.h"

#include "client/render/sheets.h"
#include "client/state/queries.h"
#include "data/grid.h"

namespace Vor_Render {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;

void draw_fog(const ClientState& state, Point position) {
    if (state.fog_toggle) return;

    // 0 for an unknown tile, 1 for one that was seen, 2 for one in view.
    const auto knowledge = [&](Point step) {
        const Tile& tile = get_tile(state, position + step);
        return has_bit(tile.explored, state.my_id) + has_bit(tile.fow, state.my_id);
    };
    const Point cell{knowledge(step::none) + 3 * knowledge(step::sw),
                     knowledge(step::se) + 3 * knowledge(step::s)};
    draw_on_map(state, sheet::fog, cell, position);
}

} // namespace Vor_Render
