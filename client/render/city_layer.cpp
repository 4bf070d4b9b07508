#include "client/render/city_layer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "client/render/sheets.h"
#include "client/render/text.h"
#include "client/state/queries.h"
#include "data/limits.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

struct ShownCity {
    const City* city;
    Point position;
};

// In the order of the list; of a pile on one tile, only the few that end on top.
std::vector<ShownCity> cities_in_view(const ClientState& state) {
    std::vector<ShownCity> shown;
    for (const City& city : state.cities) {
        const Point position = nearest_copy(state.view_origin, state.map_size(), position_of(city));
        if (rect_on_screen(tile_box_200(state.view_origin, position)) && tile_explored(state, position))
            shown.push_back({&city, position});
    }
    // Walked from the top down, each pile keeps its first few.
    std::ranges::reverse(shown);
    std::map<Point, int> above;
    std::erase_if(
        shown, [&](const ShownCity& shown_city) { return above[shown_city.position]++ >= max_drawn_pile; });
    std::ranges::reverse(shown);
    return shown;
}

// The pictures that no city in view needs go before a new one is made, so that the cities in view, renamed,
// never hold the old names' pictures beside the new ones.
void keep_shown_names(NameImages& images, const std::vector<ShownCity>& shown) {
    NameImages::Names names;
    for (const ShownCity& shown_city : shown) names.insert(shown_city.city->name);
    images.keep_only(names);
}

// Made once for its text, while it shows.
SurfaceRef name_image(ClientState& state, const std::string& name) {
    if (const Surface* known = state.city_names.find(name)) return *known;
    return state.city_names.add(name, render_black_text(state.font, name));
}

} // namespace

// The name is centred on the bottom corner of the tile.
void draw_cities(ClientState& state) {
    const std::vector<ShownCity> shown = cities_in_view(state);
    keep_shown_names(state.city_names, shown);
    for (const auto& [city, position] : shown) {
        draw_on_map(state, sheet::cities, {0, 0}, position);
        draw_centred(state.map_surface, map_to_screen(state.view_origin, position + Point{0, 1}),
                     name_image(state, city->name));
    }
}

} // namespace Vor_Render
