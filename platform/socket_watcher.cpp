#include "platform/socket_watcher.h"

#include <atomic>

#include <SDL.h>

#include "base/fatal.h"
#include "platform/events.h"
#include "platform/system.h"

namespace Vor_Net {

struct WatcherThread {
    const SocketSet& watched_set;
    Vor_Base::Owned<SDL_sem, SDL_DestroySemaphore> armed;
    SDL_Thread* thread = nullptr;
    std::atomic<bool> stop = false;
};

namespace {

constexpr int poll_timeout_ms = 100;
constexpr int retry_delay_ms = 10;
constexpr Uint32 wake_period_ms = 1000;

bool post_network_ready() {
    return FFI_SDL::post_user_event(FFI_SDL::network_ready_event);
}

// A full event queue or a failed poll is tried again: nobody would re-arm the watcher after a lost event.
void socket_watcher_poll(const WatcherThread& watcher) {
    const Uint32 armed_at = SDL_GetTicks();
    while (!watcher.stop) {
        const int ready = check_sockets(watcher.watched_set, poll_timeout_ms);
        const bool due = SDL_GetTicks() - armed_at >= wake_period_ms;
        if ((ready > 0 || due) && post_network_ready()) return;
        if (ready != 0) SDL_Delay(retry_delay_ms);
    }
}

int socket_watcher_thread(void* data) {
    const auto& watcher = *static_cast<const WatcherThread*>(data);
    while (!watcher.stop) {
        SDL_SemWait(watcher.armed.get());
        socket_watcher_poll(watcher);
    }
    return 0;
}

} // namespace

SocketWatcher start_socket_watcher(const SocketSet& set) {
    SocketWatcher watcher(new WatcherThread{.watched_set = set});
    watcher->armed.reset(SDL_CreateSemaphore(1));
    if (watcher->armed) watcher->thread = SDL_CreateThread(socket_watcher_thread, watcher.get());
    if (!watcher->thread) Vor_Base::fatal("cannot start the socket watcher: {}", FFI_SDL::get_error());
    return watcher;
}

// Data that is already waiting is announced from here. SDL naps 10 ms whenever it finds its queue empty,
// so going through the thread would hold a long answer to one read in 10 ms.
void rearm_socket_watcher(const SocketWatcher& watcher) {
    if (check_sockets(watcher->watched_set, 0) > 0 && post_network_ready()) return;
    SDL_SemPost(watcher->armed.get());
}

void stop_socket_watcher(WatcherThread* watcher) {
    const std::unique_ptr<WatcherThread> owner(watcher);
    if (!watcher->thread) return;
    watcher->stop = true;
    SDL_SemPost(watcher->armed.get());
    SDL_WaitThread(watcher->thread, nullptr);
}

} // namespace Vor_Net
