// The picture behind every screen before the game.
#pragma once

#include <string_view>

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Both also add or remove its overlay.
void load_title(ClientState& state, std::string_view path);
void free_title(ClientState& state);

} // namespace Vor_Ui
