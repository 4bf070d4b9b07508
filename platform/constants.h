// SDL 1.2's numbers, for the layers that do not see its headers.
#pragma once

#include <cstdint>

namespace FFI_SDL {

// Key symbols.
constexpr int sdlk_escape = 27;
// The ten digits of the keypad are consecutive, so subtracting sdlk_kp0 from a symbol gives its
// digit: 263 - 256 = 7.
constexpr int sdlk_kp0 = 256;
constexpr int sdlk_kp1 = 257;
constexpr int sdlk_kp2 = 258;
constexpr int sdlk_kp3 = 259;
constexpr int sdlk_kp4 = 260;
constexpr int sdlk_kp5 = 261;
constexpr int sdlk_kp6 = 262;
constexpr int sdlk_kp7 = 263;
constexpr int sdlk_kp8 = 264;
constexpr int sdlk_kp9 = 265;
constexpr int sdlk_kp_period = 266;
constexpr int sdlk_kp_divide = 267;
constexpr int sdlk_kp_multiply = 268;
constexpr int sdlk_kp_minus = 269;
constexpr int sdlk_kp_plus = 270;
constexpr int sdlk_kp_enter = 271;
// The arrows run up, down, right, left, which is not a clockwise order, so a direction cannot be
// had by counting from sdlk_up.
constexpr int sdlk_up = 273;
constexpr int sdlk_down = 274;
constexpr int sdlk_right = 275;
constexpr int sdlk_left = 276;
constexpr int sdlk_f1 = 282;
constexpr int sdlk_f2 = 283;
constexpr int sdlk_f3 = 284;
constexpr int sdlk_f4 = 285;

// Mouse buttons.
constexpr std::uint8_t sdl_button_left = 1;
// SDL gives number 2 to the middle button.
constexpr std::uint8_t sdl_button_right = 3;

// Settings.
constexpr int sdl_default_repeat_interval = 30;
// Delay and interval are in milliseconds: a held key first repeats after 500 and then every 30.
constexpr int sdl_default_repeat_delay = 500;
constexpr int sdl_grab_on = 1;
constexpr int sdl_grab_off = 0;
// Asks for the present grab state without changing it.
constexpr int sdl_grab_query = -1;
constexpr int sdl_enable = 1;
constexpr int sdl_disable = 0;
// The same value as sdl_disable, so either one turns an event type off.
constexpr int sdl_ignore = 0;
constexpr int sdl_query = -1;

// Event types. The last is the game's own.
constexpr std::uint8_t sdl_noevent = 0;
constexpr std::uint8_t sdl_activeevent = 1;
constexpr std::uint8_t sdl_keydown = 2;
constexpr std::uint8_t sdl_keyup = 3;
constexpr std::uint8_t sdl_mousemotion = 4;
constexpr std::uint8_t sdl_mousebuttondown = 5;
constexpr std::uint8_t sdl_mousebuttonup = 6;
constexpr std::uint8_t sdl_joyaxismotion = 7;
constexpr std::uint8_t sdl_joyballmotion = 8;
constexpr std::uint8_t sdl_joyhatmotion = 9;
constexpr std::uint8_t sdl_joybuttondown = 10;
constexpr std::uint8_t sdl_joybuttonup = 11;
constexpr std::uint8_t sdl_quit = 12;
constexpr std::uint8_t sdl_event_reserveda = 13;
constexpr std::uint8_t sdl_event_reservedb = 14;
constexpr std::uint8_t sdl_syswmevent = 15;
constexpr std::uint8_t sdl_videoresize = 16;
constexpr std::uint8_t sdl_videoexpose = 17;
// SDL 1.2 leaves the types from 24 to 31 to the program.
constexpr std::uint8_t sdl_userevent = 24;
// This is 26, apart from the tick's 24, so decode_event hands it on as an SDL_UnknowEvent that
// keeps its type.
constexpr std::uint8_t network_ready_event = sdl_userevent + 2;

// Surface flags.
constexpr std::uint32_t sdl_swsurface = 0x00000000;
// The software flag above is zero, so a surface in system memory is recognised by the absence of
// this bit.
constexpr std::uint32_t sdl_hwsurface = 0x00000001;
constexpr std::uint32_t sdl_opengl = 0x00000002;
constexpr std::uint32_t sdl_asyncblit = 0x00000004;
// Two bits, 0x8 and 0x2, the second being sdl_opengl. A test for any common bit is therefore also
// true for plain OpenGL; compare the whole masked value.
constexpr std::uint32_t sdl_openglblit = 0x0000000A;
constexpr std::uint32_t sdl_resizable = 0x00000010;
constexpr std::uint32_t sdl_noframe = 0x00000020;
constexpr std::uint32_t sdl_hwaccel = 0x00000100;
constexpr std::uint32_t sdl_srccolorkey = 0x00001000;
constexpr std::uint32_t sdl_rleaccelok = 0x00002000;
// The flag that a caller passes to ask for run-length encoding; sdl_rleaccelok is SDL's internal
// mark.
constexpr std::uint32_t sdl_rleaccel = 0x00004000;
constexpr std::uint32_t sdl_srcalpha = 0x00010000;
constexpr std::uint32_t sdl_prealloc = 0x01000000;
constexpr std::uint32_t sdl_anyformat = 0x10000000;
constexpr std::uint32_t sdl_hwpalette = 0x20000000;
constexpr std::uint32_t sdl_doublebuf = 0x40000000;
// The top bit of 32, which does not fit a signed int, hence the unsigned type.
constexpr std::uint32_t sdl_fullscreen = 0x80000000;

// Initialisation flags.
constexpr std::uint32_t sdl_init_timer = 0x00000001;
constexpr std::uint32_t sdl_init_audio = 0x00000010;
constexpr std::uint32_t sdl_init_video = 0x00000020;
constexpr std::uint32_t sdl_init_cdrom = 0x00000100;
constexpr std::uint32_t sdl_init_joystick = 0x00000200;
constexpr std::uint32_t sdl_init_noparachute = 0x00100000;
constexpr std::uint32_t sdl_init_eventthread = 0x01000000;
// Covers only the low 16 bits: the timer, audio, video, CD-ROM and joystick flags, but neither
// sdl_init_noparachute nor sdl_init_eventthread, which must be added separately.
constexpr std::uint32_t sdl_init_everything = 0x0000FFFF;

} // namespace FFI_SDL
