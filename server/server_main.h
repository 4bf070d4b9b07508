// The server program: start-up, event loop and exit.
#pragma once

#include <cstdint>

#include "base/fatal.h"
#include "server/state.h"

namespace Vor_ServerMain {

// The first argument names the scenario. Returns when SDL asks to quit, as it does on SIGINT and SIGTERM,
// once the clients have had what waited for them and their goodbyes; a quit while the scenario is read stops
// the reading with a fatal error.
void server_main(const Vor_Base::Arguments& arguments, std::uint16_t port);

// The work of one tick.
void on_timer_event(Vor_Data_Server::ServerState& state);

} // namespace Vor_ServerMain
