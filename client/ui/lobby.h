// The choice of a civilization, and the wait for the master to start the game.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Both give false if the player quits.
[[nodiscard]] bool choose_race(ClientState& state);
[[nodiscard]] bool run_lobby(ClientState& state);

} // namespace Vor_Ui
