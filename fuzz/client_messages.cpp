// Lines from the server, followed by a frame with the panels and boxes that show what they said.
#include "client/render/frame.h"
#include "client/ui/assets.h"
#include "client/ui/city_panels.h"
#include "client/ui/console.h"
#include "client/ui/orders.h"
#include "client/ui/status_line.h"
#include "client/ui/tile_panel.h"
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

} // namespace

void try_input(std::string_view input) {
    static ClientWithArt client;
    ClientState& state = client.state;
    client.reset_game();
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
