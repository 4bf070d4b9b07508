/*
 * Picks the unit to play next and moves the view to it: select_next_unit chooses, select_unit
 * records the choice, and scroll_view wraps the origin and draws.
 */
#include "client/net/selection.h"

#include <algorithm>

#include "client/render/frame.h"
#include "client/render/projection.h"
#include "client/state/queries.h"

namespace Vor_Client {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;
using namespace Vor_Render;

void scroll_view(ClientState& state, Point origin) {
    if (state.tiles.empty()) return;
    const Point extent = map_pixel({state.map_width, state.map_height});
    // Also wraps negative origins: with an extent of 1000, -10 becomes 990.
    state.view_origin = {floor_mod(origin.x, extent.x), floor_mod(origin.y, extent.y)};
    redraw_frame(state);
}

void select_unit(ClientState& state, const Unit& unit) {
    state.current_unit = unit.id;
    scroll_view(state, map_pixel(nearest_copy(state.view_origin, state.map_size(), position_of(unit))));
}

void select_next_unit(ClientState& state) {
    std::vector<Unit> candidates = own_units(state);
    std::erase_if(candidates, [&](const Unit& unit) { return !can_move(state, unit); });
    if (candidates.empty()) {
        state.current_unit = no_unit;
        return;
    }
    // False sorts before true, so higher ids come first. Of 3, 5 and 9 with 5 selected, 9 is next;
    // after 9 it is 3.
    const auto order = [&](const Unit& unit) { return std::pair(unit.id <= state.current_unit, unit.id); };
    select_unit(state, std::ranges::min(candidates, {}, order));
}

} // namespace Vor_Client
