#include "platform/tick_timer.h"

#include <atomic>

#include <SDL.h>

#include "base/fatal.h"
#include "platform/events.h"
#include "platform/system.h"

namespace FFI_SDL {
namespace {

std::atomic<bool> tick_pending = true;
std::atomic<std::uint32_t> tick_count = 0;

Uint32 on_expiry(Uint32 interval, void* /*parameter*/) {
    tick_callback();
    return interval;
}

} // namespace

TickTimer start_tick_timer(int interval_ms) {
    set_tick_pending(false);
    TickTimer timer(SDL_AddTimer(interval_ms, on_expiry, nullptr));
    if (!timer) Vor_Base::fatal("cannot start the timer: {}", get_error());
    return timer;
}

void stop_tick_timer(_SDL_TimerID* timer) {
    SDL_RemoveTimer(timer);
}

void set_tick_pending(bool pending) {
    tick_pending = pending;
}

// The mark goes up first: set after the post, it could undo the main thread's clearing and end all ticks.
void tick_callback() {
    if (tick_pending.exchange(true)) return;
    if (post_user_event(sdl_userevent, tick_count))
        ++tick_count;
    else
        tick_pending = false;
}

} // namespace FFI_SDL
