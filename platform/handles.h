// SDL's objects as the rest of the game holds them: opaque, and each with an owner.
#pragma once

#include <utility>

#include "base/owned.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the libraries chose these names
struct SDL_CD;
struct SDL_Color;
struct SDL_keysym;
struct SDL_Palette;
struct SDL_PixelFormat;
struct SDL_Rect;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_VideoInfo;
struct _SDL_TimerID;
struct _SDLNet_SocketSet;
struct _TCPsocket;
struct _TTF_Font;
union SDL_Event;
// NOLINTEND(bugprone-reserved-identifier)

namespace FFI_SDL {

void free_surface(::SDL_Surface* surface);
void ttf_close_font(_TTF_Font* font);
void rw_close(SDL_RWops* stream);
void cd_close(SDL_CD* drive);

using Surface = Vor_Base::Owned<::SDL_Surface, free_surface>;
using Font = Vor_Base::Owned<_TTF_Font, ttf_close_font>;
using Stream = Vor_Base::Owned<SDL_RWops, rw_close>;
using CdDrive = Vor_Base::Owned<SDL_CD, cd_close>;

// A surface that somebody else owns, or none: what std::string_view is to std::string.
class SurfaceRef {
public:
    SurfaceRef(::SDL_Surface* surface = nullptr) : surface_(surface) {}
    SurfaceRef(const Surface& surface) : surface_(surface.get()) {}

    ::SDL_Surface* get() const { return surface_; }
    explicit operator bool() const { return surface_ != nullptr; }

private:
    ::SDL_Surface* surface_;
};

// A library that has been started, and is shut down with this object.
class [[nodiscard]] Library {
public:
    Library() = default;
    explicit Library(void (*quit)()) : quit_(quit) {}
    Library(Library&& other) noexcept : quit_(std::exchange(other.quit_, nullptr)) {}
    Library& operator=(Library&& other) noexcept {
        reset();
        quit_ = std::exchange(other.quit_, nullptr);
        return *this;
    }
    ~Library() { reset(); }

    void reset() {
        if (quit_) std::exchange(quit_, nullptr)();
    }

private:
    void (*quit_)() = nullptr;
};

} // namespace FFI_SDL
