#include "client/render/city_layer.h"

#include "client/render/sheets.h"
#include "client/render/text.h"
#include "client/state/queries.h"

namespace Vor_Render {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

// The name is centred on the bottom corner of the tile.
void draw_city(const ClientState& state, Point position, std::string_view name) {
    if (!tile_explored(state, position)) return;
    draw_on_map(state, sheet::cities, {0, 0}, position);
    draw_text_centred(state.map_surface, map_to_screen(state.view_origin, position + Point{0, 1}), state.font,
                      name);
}

} // namespace

void draw_cities(const ClientState& state) {
    for (const City& city : state.cities) {
        const Point position = nearest_copy(state.view_origin, state.map_size(), position_of(city));
        if (rect_on_screen(tile_box_200(state.view_origin, position))) draw_city(state, position, city.name);
    }
}

} // namespace Vor_Render
