// Starting and stopping SDL, its clock, and its keyboard settings.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/handles.h"

namespace FFI_SDL {

enum class Display : std::uint8_t { none, desktop };

// The X server now and then hangs up on a connection made just after another closed, as SDL's own look at
// the display makes one: an X display that does not open is tried again, once in display_retry_interval,
// until this long has passed.
constexpr std::chrono::milliseconds display_patience{2000};
constexpr std::chrono::milliseconds display_retry_interval{50};

// Starts all of SDL, with no need of a sound card. A failure is fatal; that of an X display names it.
Library start_sdl(Display display);

// Turns on key translation and key repeat, and drops the events that neither program wants.
void configure_events();

int sdl_init(std::uint32_t flags);
std::uint32_t sdl_was_init(std::uint32_t flags);
void quit_sdl();
std::string get_error();

std::uint32_t sdl_get_ticks();
void sdl_delay(std::uint32_t milliseconds);

int enable_unicode(int enable);
int enable_key_repeat(int delay, int interval);
std::uint8_t event_state(std::uint8_t type, int state);
std::string get_key_name(int sym);

Stream rw_from_file(const std::string& file, const std::string& mode);

CdDrive cd_open(int drive);
int cd_eject(const CdDrive& drive);

} // namespace FFI_SDL
