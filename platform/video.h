// The window and the pointer.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "platform/handles.h"
#include "platform/sdl_records.h"

namespace FFI_SDL {

// The screen belongs to SDL. None on failure.
SurfaceRef set_video_mode(Vor_Base::Size size, int bits_per_pixel, std::uint32_t flags);
SurfaceRef get_video_surface();
SDL_VideoInfo get_video_info();
std::string video_driver_name();

int flip_surface(SurfaceRef screen);
void sdl_update_rect(SurfaceRef screen, Vor_Base::Rect area);
int toggle_full_screen(SurfaceRef screen);

struct Caption {
    std::string title;
    std::string icon_title;
};

void set_caption(const Caption& caption);
Caption wm_get_caption();

struct MouseState {
    Vor_Base::Point position;
    std::uint8_t buttons = 0;
};

MouseState get_mouse_state();
void warp_mouse(Vor_Base::Point position);

// Takes an sdl_grab_ mode and gives the one now in force.
int grab_input(int mode);

} // namespace FFI_SDL
