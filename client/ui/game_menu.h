// The help box and the game menu.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

void show_help(ClientState& state);
void game_menu(ClientState& state);

// Ends the game, however many loops are running.
void quit_key(ClientState& state);

} // namespace Vor_Ui
