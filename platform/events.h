// SDL's events, decoded into the five kinds that the game tells apart.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/constants.h"
#include "platform/sdl_records.h"

namespace FFI_SDL {

// Every other type, among them pointer motion, window expose and network ready.
struct SDL_UnknowEvent {
    std::uint8_t type = sdl_noevent;
};

// A key press.
struct SDL_KeyboardEvent {
    static constexpr std::uint8_t type = sdl_keydown;
    std::uint8_t state = 0;
    SDL_keysym keysym;
};

// A button press.
struct SDL_MouseButtonEvent {
    static constexpr std::uint8_t type = sdl_mousebuttondown;
    std::uint8_t button = 0;
    std::uint8_t state = 0;
    std::uint16_t mx = 0;
    std::uint16_t my = 0;

    Vor_Base::Point position() const { return {mx, my}; }
};

struct SDL_QuitEvent {
    static constexpr std::uint8_t type = sdl_quit;
};

// The tick, the same whatever the timer posted.
struct SDL_UserEvent {
    static constexpr std::uint8_t type = sdl_userevent;
    static constexpr int code = 0;
};

using SDL_Event =
    std::variant<SDL_UnknowEvent, SDL_KeyboardEvent, SDL_MouseButtonEvent, SDL_QuitEvent, SDL_UserEvent>;

inline std::uint8_t event_type(const SDL_Event& event) {
    return std::visit([](const auto& kind) { return kind.type; }, event);
}

SDL_Event decode_event(const ::SDL_Event& event);
SDL_Event wait_event();
std::optional<SDL_Event> poll_event();

// May be called from any thread. False when SDL's queue is full.
bool post_user_event(std::uint8_t type, std::uintptr_t data = 0);

// For long work that keeps the event loop waiting, such as reading a packed file: a fatal error that names
// the work, if a quit waits in SDL's queue. The quit stays there for the event loop.
void stop_on_quit(std::string_view work);

// What leave_if_asked throws: the long work is left, and its caller leaves as the player would from the game.
struct LeaveAsked {};

// The most that long work on the thread that owns the video goes between two looks at SDL's events.
constexpr std::chrono::milliseconds leave_check_interval{20};

// For long work that keeps the event loop waiting, such as the client's start: called between files and
// between the entries of a folder, it looks at SDL's events at most once in leave_check_interval, and throws
// LeaveAsked on a quit (a closed window, or SIGINT or SIGTERM, which SDL turns into one) or an Escape. The
// other events stay for the event loop, all but the pointer's motion, which would fill SDL's queue.
void leave_if_asked();

std::string show_event(const SDL_Event& event);

} // namespace FFI_SDL
