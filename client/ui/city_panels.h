// A city's report, and the choice of what it produces.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

void city_info_box(ClientState& state, const Vor_Data::City& city);

// Offers the unit types that the player's race may build and whose technology he knows.
void city_build_panel(ClientState& state, int city_id);

} // namespace Vor_Ui
