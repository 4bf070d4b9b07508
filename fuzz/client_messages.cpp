// Lines from the server, on a map of the size that the input chooses, followed by a frame with the panels
// and boxes that show what they said.
#include "client/net/record_messages.h"
#include "client/render/frame.h"
#include "client/ui/assets.h"
#include "client/ui/city_panels.h"
#include "client/ui/console.h"
#include "client/ui/orders.h"
#include "client/ui/status_line.h"
#include "client/ui/tile_panel.h"
#include "data/limits.h"
#include "starter/installation.h"
#include "target.h"
#include "tests/support/bare_client.h"

using namespace Vor_Ui;

namespace {

struct ClientWithArt : Vor_Test::BareClient {
    ClientWithArt() {
        Vor_Starter::write_installation("island");
        std::filesystem::current_path("island");
        load_art(state);
    }
};

// Little-endian, with zeros past the end.
int take_u16(std::string_view& input) {
    int value = 0;
    for (int shift = 0; shift < 16 && !input.empty(); shift += 8) {
        value |= static_cast<unsigned char>(input.front()) << shift;
        input.remove_prefix(1);
    }
    return value;
}

// The first four bytes, each side less one: any map that the client accepts, odd sides and single rows
// included.
Vor_Base::Size map_size_from(std::string_view& input) {
    constexpr int most_cells = 2 * Vor_Config::max_tiles;
    const int width = 1 + take_u16(input) % most_cells;
    const int height = 1 + take_u16(input) % (most_cells / width);
    return width * height < 2 ? Vor_Base::Size{2, 1} : Vor_Base::Size{width, height};
}

} // namespace

void try_input(std::string_view input) {
    static ClientWithArt client;
    ClientState& state = client.state;
    const Vor_Base::Size map = map_size_from(input);
    client.reset_game();
    state.game.w = state.map_width = map.w;
    state.game.h = state.map_height = map.h;
    state.tiles.assign(Vor_Client::tile_count(state.game), {.explored = 1});
    state.overlay_list.clear();
    state.handler_list.clear();
    Vor_Console::open_console(state);
    show_countdown_bar(state);
    show_status_line(state);

    Vor_Test::error_of([&] { client.hear(input); });
    tile_panel(state, {0, 0}, {0, 0});
    found_city(state);
    if (!state.cities.empty()) {
        city_info_box(state, state.cities.front());
        city_build_panel(state, state.cities.front().id);
    }
    Vor_Render::redraw_frame(state);
}
