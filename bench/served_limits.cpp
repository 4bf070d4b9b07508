// Serves a scenario as the server does, but with the world at its limits of units and cities from the start,
// which no scenario can give: for measuring the server's memory and the ticks that the end of a turn takes.
// Each tick that takes longer than a tenth of its interval is written on the console with its length.
#include <chrono>
#include <cstdint>

#include "base/trace.h"
#include "data/limits.h"
#include "platform/events.h"
#include "platform/net.h"
#include "platform/system.h"
#include "platform/tick_timer.h"
#include "server/connections.h"
#include "server/scenario.h"
#include "server/server_main.h"
#include "tests/support/served_game.h"

namespace {

using namespace Vor_Config;

constexpr auto long_tick = std::chrono::milliseconds(tick_ms / 10);

void event_loop(Vor_Data_Server::ServerState& state) {
    const FFI_SDL::TickTimer timer = FFI_SDL::start_tick_timer(tick_ms);
    while (true) {
        const std::uint8_t type = FFI_SDL::event_type(FFI_SDL::wait_event());
        if (type == FFI_SDL::sdl_quit) return;
        if (type != FFI_SDL::sdl_userevent) continue;
        const auto begun = std::chrono::steady_clock::now();
        Vor_ServerMain::on_timer_event(state);
        const auto taken = std::chrono::steady_clock::now() - begun;
        if (taken > long_tick)
            Vor_Base::trace("a tick of {} ms\n",
                            std::chrono::duration_cast<std::chrono::milliseconds>(taken).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    return Vor_Base::run_program(argc, argv, [](const Vor_Base::Arguments& arguments) {
        if (arguments.size() != 1) Vor_Base::fatal("usage: strandholm-served-limits SCENARIO");
        const FFI_SDL::Library sdl = FFI_SDL::start_sdl(FFI_SDL::Display::none);
        FFI_SDL::configure_events();
        const FFI_SDL::Library net = Vor_Net::start_net();
        Vor_Data_Server::ServerState state;
        Vor_Server::load_scenario(state, arguments.front());
        Vor_Test::fill_world(state, static_cast<int>(max_units), static_cast<int>(max_cities));
        Vor_Server::open_server_socket(state, server_port);
        event_loop(state);
        Vor_Server::close_all_sockets(state, goodbye_limit);
    });
}
