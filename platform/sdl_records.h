// Copies of what the game reads from SDL's structures, and their text forms. The copies own nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "platform/handles.h"

namespace FFI_SDL {

// Inside this namespace the bare name means this copy, and SDL's own type needs the leading `::`.
// The same goes for the records below.
struct SDL_keysym {
    std::uint8_t scancode = 0;
    int sym = 0;
    int mod = 0;
    std::uint16_t unicode = 0;
};

// A snapshot: later changes to the surface do not show here. The pitch is not copied, so the rows
// cannot be walked from this record alone.
struct SDL_Surface {
    std::uint32_t flags = 0;
    ::SDL_PixelFormat* format = nullptr;
    int w = 0;
    int h = 0;
    void* pixels = nullptr;
};

struct SDL_PixelFormat {
    ::SDL_Palette* palette = nullptr;
    // Bits that carry colour, against the whole bytes that a pixel takes up: a 15-bit format still
    // has 2 bytes.
    std::uint8_t BitsPerPixel = 0;
    std::uint8_t BytesPerPixel = 0;
    std::uint32_t colorkey = 0;
    std::uint8_t alpha = 0;
};

struct SDL_Palette {
    int ncolors = 0;
    ::SDL_Color* colors = nullptr;
};

using SDL_Color = Vor_Base::Rgb;

// peek_video_info names these fields in this order, which C++ requires of designated initialisers,
// so move them in both places.
struct SDL_VideoInfo {
    bool hw_available = false;
    bool wm_available = false;
    bool blit_hw = false;
    bool blit_hw_CC = false;
    bool blit_hw_A = false;
    bool blit_sw = false;
    bool blit_sw_CC = false;
    bool blit_sw_A = false;
    bool blit_fill = false;
    // In kilobytes, as SDL counts it.
    std::uint32_t video_mem = 0;
    ::SDL_PixelFormat* vfmt = nullptr;
};

// A null pointer reads as the default record.
SDL_keysym peek_keysym(const ::SDL_keysym* key);
SDL_Surface peek_surface(SurfaceRef surface);
SDL_PixelFormat peek_pixel_format(const ::SDL_PixelFormat* format);
SDL_Palette peek_palette(const ::SDL_Palette* palette);
SDL_Color peek_color(const ::SDL_Color* color);
SDL_VideoInfo peek_video_info(const ::SDL_VideoInfo* info);

void poke_color(::SDL_Color& target, SDL_Color color);

std::string show_keysym(const SDL_keysym& key);
std::string show_surface(const SDL_Surface& surface);
std::string show_pixel_format(const SDL_PixelFormat& format);
std::string show_palette(const SDL_Palette& palette);
std::string show_color(SDL_Color color);
std::string show_video_info(const SDL_VideoInfo& info);

// The low 32 bits of an address.
std::string show_pointer(const void* pointer);

} // namespace FFI_SDL
