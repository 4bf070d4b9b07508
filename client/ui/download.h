// Fetching the game from the server, one kind of record after the other.
#pragma once

#include <string_view>

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Both wait behind a box, without a time limit, and give false if the player quits: by Escape or by closing
// the window.
[[nodiscard]] bool download_map(ClientState& state, std::string_view kind);
[[nodiscard]] bool download_game(ClientState& state);

// An empty map of the game record's size, and tables of default records for the server's lines to fill.
void prepare_tables(ClientState& state);

} // namespace Vor_Ui
