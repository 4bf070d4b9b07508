// The status line along the bottom of the game screen, and the countdown bar in its top right corner.
#pragma once

#include "client/render/projection.h"
#include "client/ui/handlers.h"

namespace Vor_Ui {

constexpr Vor_Base::Rect status_bar{0, Vor_Render::screen_size.h - 32, Vor_Render::screen_size.w, 32};

// Both add their overlay for good.
void show_status_line(ClientState& state);
void show_countdown_bar(ClientState& state);

} // namespace Vor_Ui
