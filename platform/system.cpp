/*
 * Picks SDL's drivers through environment variables, starts SDL in two stages, and wraps its
 * clock, keyboard, CD and stream calls in thin functions. start_sdl brings up everything except
 * video first, then start_video tries the display until it opens or patience runs out. The Library
 * that comes back holds quit_sdl as its release. configure_events changes settings kept inside
 * SDL, so it belongs after start_sdl.
 */
#include "platform/system.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "base/fatal.h"
#include "platform/constants.h"

namespace FFI_SDL {

using namespace Vor_Base;

namespace {

constexpr int key_repeat_delay_ms = 500;
constexpr int key_repeat_interval_ms = 100;

constexpr std::array ignored_events = {
    sdl_activeevent, sdl_joyaxismotion,   sdl_joyballmotion,   sdl_joyhatmotion, sdl_joybuttondown,
    sdl_joybuttonup, sdl_event_reserveda, sdl_event_reservedb, sdl_syswmevent,   sdl_videoresize,
};

// Left to itself without a display, SDL picks a video driver that takes over the terminal.
void choose_drivers(Display display) {
    // As the last argument of setenv, 1 replaces a value set from outside and 0 keeps it. A
    // SDL_VIDEODRIVER from the user therefore counts on a desktop, but not with Display::none.
    constexpr int overwrite = 1;
    constexpr int unless_set = 0;
    setenv("SDL_AUDIODRIVER", "dummy", overwrite);
    // With WAYLAND_DISPLAY set and DISPLAY not, neither branch runs and the variable stays as it
    // was.
    if (display == Display::none)
        setenv("SDL_VIDEODRIVER", "dummy", overwrite);
    else if (std::getenv("DISPLAY") || !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "x11", unless_set);
}

// SDL turns SIGINT into a quit event unless it is being ignored, as in a script's background job. SDL keeps
// these flags, so the signal also cuts short a connection attempt that hangs.
void stop_ignoring_interrupts() {
    // The braces clear sa_flags, so SA_RESTART is off and a blocked system call returns when the
    // signal comes.
    struct sigaction by_default{};
    by_default.sa_handler = SIG_DFL;
    sigaction(SIGINT, &by_default, nullptr);
}

// The display that SDL's X driver opens, if that is the driver; none otherwise.
const char* x_display() {
    // getenv gives null for an unset variable, and a string_view must not be built from that,
    // hence the test first.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "x11" ? std::getenv("DISPLAY") : nullptr;
}

// The deadline is looked at only after a failed attempt, so there is at least one. With 2000 ms of
// patience and naps of 50 ms there are about 40 at most. Without an X display to name, the first
// failure ends it.
void start_video() {
    const auto give_up = std::chrono::steady_clock::now() + display_patience;
    while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* display = x_display();
        if (!display) fatal("cannot start SDL: {}", get_error());
        if (std::chrono::steady_clock::now() >= give_up)
            fatal("cannot open the display {} (tried for {} ms): {}", display, display_patience.count(),
                  get_error());
        sdl_delay(static_cast<std::uint32_t>(display_retry_interval.count()));
    }
}

} // namespace

// The drivers and the signal come first because SDL looks at both while it starts.
Library start_sdl(Display display) {
    choose_drivers(display);
    stop_ignoring_interrupts();
    Library sdl(quit_sdl);
    // Video is masked out here so that a display that fails to open can be tried again without
    // restarting the rest.
    if (sdl_init(sdl_init_everything & ~sdl_init_video) != 0) fatal("cannot start SDL: {}", get_error());
    start_video();
    return sdl;
}

void configure_events() {
    enable_unicode(sdl_enable);
    enable_key_repeat(key_repeat_delay_ms, key_repeat_interval_ms);
    for (const std::uint8_t type : ignored_events) event_state(type, sdl_ignore);
}

// clang-format off
int sdl_init(std::uint32_t flags)                      { return SDL_Init(flags); }
std::uint32_t sdl_was_init(std::uint32_t flags)        { return SDL_WasInit(flags); }
void quit_sdl()                                        { SDL_Quit(); }
// Copied into a string, as SDL's own buffer is overwritten by the next error.
std::string get_error()                                { return SDL_GetError(); }

// Milliseconds in 32 bits, which wrap to 0 after about 49 days.
std::uint32_t sdl_get_ticks()                          { return SDL_GetTicks(); }
void sdl_delay(std::uint32_t milliseconds)             { SDL_Delay(milliseconds); }

int enable_unicode(int enable)                         { return SDL_EnableUNICODE(enable); }
int enable_key_repeat(int delay, int interval)         { return SDL_EnableKeyRepeat(delay, interval); }
std::uint8_t event_state(std::uint8_t type, int state) { return SDL_EventState(type, state); }
std::string get_key_name(int sym)                      { return SDL_GetKeyName(static_cast<SDLKey>(sym)); }

CdDrive cd_open(int drive)                             { return CdDrive(SDL_CDOpen(drive)); }
int cd_eject(const CdDrive& drive)                     { return SDL_CDEject(drive.get()); }
void cd_close(SDL_CD* drive)                           { SDL_CDClose(drive); }
void rw_close(SDL_RWops* stream)                       { SDL_RWclose(stream); }
// clang-format on

Stream rw_from_file(const std::string& file, const std::string& mode) {
    return Stream(SDL_RWFromFile(file.c_str(), mode.c_str()));
}

} // namespace FFI_SDL
