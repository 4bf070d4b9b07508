// The way from the title picture into a running game.
#pragma once

#include <cstdint>

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Banner, server name, download, user name, civilization, lobby. False if the player quits on the way;
// a server that does not answer is a fatal error.
[[nodiscard]] bool join_game(ClientState& state, std::uint16_t port);

} // namespace Vor_Ui
