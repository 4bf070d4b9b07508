// What the keys and the mouse buttons do on the game screen.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

void on_game_key(ClientState& state, const FFI_SDL::SDL_keysym& key);
void on_mouse_button(ClientState& state, const FFI_SDL::SDL_MouseButtonEvent& click);

} // namespace Vor_Ui
