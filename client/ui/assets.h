// Loading what the client needs of the installation at its start. Whatever is missing is a fatal error.
#pragma once

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Both need the screen, and the first needs SDL_ttf. Between files, both throw FFI_SDL::LeaveAsked where the
// player asks to leave.
void load_fonts(ClientState& state);
void load_art(ClientState& state);

// Count a picture or the frames of an animation that the client keeps among the pictures; the one that takes
// all of them past their limit is a fatal error.
FFI_SDL::Surface counted_picture(ClientState& state, std::string_view path, FFI_SDL::Surface picture);
Vor_Art::Animation counted_animation(ClientState& state, std::string_view path, Vor_Art::Animation animation);

} // namespace Vor_Ui
