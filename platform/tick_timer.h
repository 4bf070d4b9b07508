// The timer that drives both programs. It posts no tick while one is pending, so ticks never pile up.
#pragma once

#include "platform/handles.h"

namespace FFI_SDL {

void stop_tick_timer(_SDL_TimerID* timer);

// Several can run at once; they share the one pending mark.
using TickTimer = Vor_Base::Owned<_SDL_TimerID, stop_tick_timer>;

// Clears the mark. A failure is fatal.
[[nodiscard]] TickTimer start_tick_timer(int interval_ms);

// The timer sets the mark when it posts. Whoever handles the tick clears it to get the next.
void set_tick_pending(bool pending);

// What the timer's thread does at each expiry.
void tick_callback();

} // namespace FFI_SDL
