/*
 * Turns SDL's own events into the game's variant and hands them out, either by waiting or by
 * polling. Work that keeps the event loop from running looks into the queue instead, through
 * stop_on_quit or leave_if_asked. Those two only peek at quits and key presses, so the loop still
 * finds them later; pointer motion alone is taken out and lost.
 */
#include "platform/events.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <fmt/core.h>

#include "base/fatal.h"

namespace FFI_SDL {
namespace {

// One overload for each kind in the variant; a kind added there without one here does not compile
// in show_event.
struct EventText {
    std::string operator()(const SDL_UnknowEvent& event) const {
        return fmt::format("SDL_UnknowEvent {}", event.type);
    }
    std::string operator()(const SDL_KeyboardEvent& event) const {
        return fmt::format("SDL_KeyboardEvent {}", event.state);
    }
    std::string operator()(const SDL_MouseButtonEvent& event) const {
        return fmt::format("SDL_MouseButtonEvent {} {} ({},{})", event.button, event.state, event.mx,
                           event.my);
    }
    std::string operator()(SDL_QuitEvent /*event*/) const { return "SDL_QuitEvent"; }
    std::string operator()(SDL_UserEvent /*event*/) const {
        return fmt::format("SDL_UserEvent {}", SDL_UserEvent::code);
    }
};

// All that SDL's queue holds.
constexpr int sdl_queue_length = 128;

bool escape_waits() {
    // As long as the whole queue, so that an Escape behind many other key presses is still seen.
    std::array<::SDL_Event, sdl_queue_length> presses{};
    const int count = SDL_PeepEvents(presses.data(), sdl_queue_length, SDL_PEEKEVENT, SDL_KEYDOWNMASK);
    // SDL_PeepEvents returns -1 on an error; max turns that into an empty range.
    return std::any_of(presses.begin(), presses.begin() + std::max(count, 0),
                       [](const ::SDL_Event& press) { return press.key.keysym.sym == SDLK_ESCAPE; });
}

void drop_motion() {
    std::array<::SDL_Event, sdl_queue_length> motion{};
    // Each pass removes a batch, until none is left or SDL reports an error.
    while (SDL_PeepEvents(motion.data(), sdl_queue_length, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) > 0) {
    }
}

} // namespace

SDL_Event decode_event(const ::SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        const SDL_keysym keysym = peek_keysym(&event.key.keysym);
        return SDL_KeyboardEvent{event.key.state, keysym};
    }
    case SDL_MOUSEBUTTONDOWN:
        return SDL_MouseButtonEvent{event.button.button, event.button.state, event.button.x, event.button.y};
    case SDL_QUIT: return SDL_QuitEvent{};
    // Matches type 24 alone; the other user types fall to the default.
    case SDL_USEREVENT: return SDL_UserEvent{};
    default: return SDL_UnknowEvent{event.type};
    }
}

SDL_Event wait_event() {
    ::SDL_Event event{};
    // A failed wait comes back as an event of type sdl_noevent, not as an error.
    return SDL_WaitEvent(&event) ? decode_event(event) : SDL_UnknowEvent{sdl_noevent};
}

std::optional<SDL_Event> poll_event() {
    ::SDL_Event event{};
    return SDL_PollEvent(&event) ? std::optional(decode_event(event)) : std::nullopt;
}

bool post_user_event(std::uint8_t type, std::uintptr_t data) {
    ::SDL_Event event{};
    event.user.type = type;
    event.user.data1 = reinterpret_cast<void*>(data); // NOLINT(performance-no-int-to-ptr): never dereferenced
    return SDL_PushEvent(&event) == 0;
}

void stop_on_quit(std::string_view work) {
    ::SDL_Event event{};
    // This does not pump, so it sees only a quit that is already in the queue.
    if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0)
        Vor_Base::fatal("{}: stopped by a quit", work);
}

void leave_if_asked() {
    // Only the thread that owns the video comes here.
    static std::chrono::steady_clock::time_point next_look;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_look) return;
    // Set before the look, so a call soon after a throw returns quietly too.
    next_look = now + leave_check_interval;

    SDL_PumpEvents();
    // Must follow the pump, which is what brings new motion into the queue.
    drop_motion();
    ::SDL_Event quit{};
    if (SDL_PeepEvents(&quit, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0 || escape_waits()) throw LeaveAsked{};
}

std::string show_event(const SDL_Event& event) {
    return std::visit(EventText{}, event);
}

} // namespace FFI_SDL
