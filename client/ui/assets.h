// Loading what the client needs of the installation at its start. Whatever is missing is a fatal error.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Both need the screen, and the first needs SDL_ttf.
void load_fonts(ClientState& state);
void load_art(ClientState& state);

} // namespace Vor_Ui
