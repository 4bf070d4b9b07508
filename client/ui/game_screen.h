// The screen on which the game is played.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

void start_game_screen(ClientState& state);

// Returns when the player quits.
void run_game_screen(ClientState& state);

} // namespace Vor_Ui
