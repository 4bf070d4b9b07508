/*
 * Passes the program's own sizes, points and rectangles to SDL's window and pointer calls, and
 * copies what SDL reports into plain values. Nothing is stored here: the state is SDL's own.
 */
#include "platform/video.h"

#include <array>

#include <SDL.h>

namespace FFI_SDL {

using namespace Vor_Base;

SurfaceRef set_video_mode(Size size, int bits_per_pixel, std::uint32_t flags) {
    return SDL_SetVideoMode(size.w, size.h, bits_per_pixel, flags);
}

SurfaceRef get_video_surface() {
    return SDL_GetVideoSurface();
}

SDL_VideoInfo get_video_info() {
    return peek_video_info(SDL_GetVideoInfo());
}

std::string video_driver_name() {
    // Zeroed first, so that the name is empty when SDL has no video driver running and writes
    // nothing.
    std::array<char, 256> name{};
    SDL_VideoDriverName(name.data(), name.size());
    return name.data();
}

int flip_surface(SurfaceRef screen) {
    return SDL_Flip(screen.get());
}

void sdl_update_rect(SurfaceRef screen, Rect area) {
    // SDL takes four zeros to mean the whole screen.
    SDL_UpdateRect(screen.get(), area.x, area.y, area.w, area.h);
}

int toggle_full_screen(SurfaceRef screen) {
    return SDL_WM_ToggleFullScreen(screen.get());
}

void set_caption(const Caption& caption) {
    SDL_WM_SetCaption(caption.title.c_str(), caption.icon_title.c_str());
}

Caption wm_get_caption() {
    char* title = nullptr;
    char* icon_title = nullptr;
    SDL_WM_GetCaption(&title, &icon_title);
    // The pointers are SDL's and may still be null, from which no std::string can be made.
    return {title ? title : "", icon_title ? icon_title : ""};
}

MouseState get_mouse_state() {
    MouseState mouse;
    mouse.buttons = SDL_GetMouseState(&mouse.position.x, &mouse.position.y);
    return mouse;
}

void warp_mouse(Point position) {
    SDL_WarpMouse(static_cast<Uint16>(position.x), static_cast<Uint16>(position.y));
}

int grab_input(int mode) {
    return SDL_WM_GrabInput(static_cast<SDL_GrabMode>(mode));
}

} // namespace FFI_SDL
