/*
 * Starts SDL and SDL_net, stores the scenario and only then opens the server socket, so that no
 * client meets a server without a world; from there SDL's events drive the work, a timer event
 * running one tick and a quit event ending the loop.
 */
#include "server/server_main.h"

#include "base/trace.h"
#include "data/limits.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/tick_timer.h"
#include "server/connections.h"
#include "server/network_step.h"
#include "server/scenario.h"
#include "server/turn.h"

namespace Vor_ServerMain {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Server;

namespace {

void event_loop(ServerState& state) {
    const TickTimer timer = start_tick_timer(tick_ms);
    while (true) {
        const std::uint8_t type = event_type(wait_event());
        if (type == sdl_quit) return;
        if (type == sdl_userevent) on_timer_event(state);
    }
}

} // namespace

void on_timer_event(ServerState& state) {
    set_tick_pending(true);
    // Until begin_turn sets `started` the turn clock stands still, but the network step runs on
    // every tick.
    if (state.started) game_tick(state);
    run_server(state, 0);
    set_tick_pending(false);
}

// Released in the reverse order: the timer, the state with its sockets, SDL_net, SDL.
void server_main(const Arguments& arguments, std::uint16_t port) {
    const Library sdl = start_sdl(Display::none);
    configure_events();
    const Library net = Vor_Net::start_net();
    trace("{}", welcome_banner);

    ServerState state;
    load_scenario(state, arguments.empty() ? default_scenario_file : arguments.front());
    open_server_socket(state, port);
    event_loop(state);
    // The timer ended with event_loop, so no tick runs during the goodbyes.
    close_all_sockets(state, goodbye_limit);
    trace("exitting ..\n");
}

} // namespace Vor_ServerMain
