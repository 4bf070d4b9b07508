/*
 * Copies fields out of SDL's structures into plain records and formats those records as text. The
 * peek functions accept null, so they can be chained from a surface through its format to its
 * palette without a test at each step. Pointers inside a record still lead into SDL's memory and
 * are good only as long as the object they came from.
 */
#include "platform/sdl_records.h"

#include <SDL.h>
#include <fmt/core.h>

#include "data/quoted_text.h"
#include "data/util.h"

namespace FFI_SDL {

using namespace Vor_Util;

namespace {

// A single quote needs a backslash between single quotes and a double quote does not, so both are
// settled before the general escaping.
std::string character_literal(int code) {
    if (code == '\'') return R"('\'')";
    if (code == '"') return R"('"')";
    return fmt::format("'{}'", Vor_Data::escaped_char(code));
}

} // namespace

// The braces fill the record by position, so this order must follow the order of its fields.
SDL_keysym peek_keysym(const ::SDL_keysym* key) {
    if (!key) return {};
    return {key->scancode, key->sym, key->mod, key->unicode};
}

SDL_Surface peek_surface(SurfaceRef surface) {
    const ::SDL_Surface* raw = surface.get();
    if (!raw) return {};
    return {raw->flags, raw->format, raw->w, raw->h, raw->pixels};
}

SDL_PixelFormat peek_pixel_format(const ::SDL_PixelFormat* format) {
    if (!format) return {};
    return {format->palette, format->BitsPerPixel, format->BytesPerPixel, format->colorkey, format->alpha};
}

// Null gives 0 colours, which makes set_palette turn down every range: one entry at index 0
// already exceeds 0 - 0.
SDL_Palette peek_palette(const ::SDL_Palette* palette) {
    if (!palette) return {};
    return {palette->ncolors, palette->colors};
}

SDL_Color peek_color(const ::SDL_Color* color) {
    if (!color) return {};
    return {color->r, color->g, color->b};
}

SDL_VideoInfo peek_video_info(const ::SDL_VideoInfo* info) {
    if (!info) return {};
    // The comparisons turn SDL's one-bit numbers into bools, as braces refuse a narrowing
    // conversion.
    return {
        .hw_available = info->hw_available != 0,
        .wm_available = info->wm_available != 0,
        .blit_hw = info->blit_hw != 0,
        .blit_hw_CC = info->blit_hw_CC != 0,
        .blit_hw_A = info->blit_hw_A != 0,
        .blit_sw = info->blit_sw != 0,
        .blit_sw_CC = info->blit_sw_CC != 0,
        .blit_sw_A = info->blit_sw_A != 0,
        .blit_fill = info->blit_fill != 0,
        .video_mem = info->video_mem,
        .vfmt = info->vfmt,
    };
}

// Writes three channels and leaves the rest of the target as it was, so a new entry should be
// zeroed first, as set_color does.
void poke_color(::SDL_Color& target, SDL_Color color) {
    target.r = color.r;
    target.g = color.g;
    target.b = color.b;
}

std::string show_keysym(const SDL_keysym& key) {
    return fmt::format("SDL_keysym {}:{}:{}:{}", key.scancode, key.sym, key.mod,
                       character_literal(key.unicode));
}

std::string show_surface(const SDL_Surface& surface) {
    return fmt::format("SDL_Surface {}x{} pixels={} flags={}", surface.w, surface.h,
                       show_pointer(surface.pixels), show_hex32(surface.flags));
}

// The two labels differ only in case: bpp counts bits and Bpp bytes, so a 32-bit format shows
// bpp=32 Bpp=4.
std::string show_pixel_format(const SDL_PixelFormat& format) {
    return fmt::format("SDL_PixelFormat bpp={} Bpp={} colorkey={} alpha=0x{}", format.BitsPerPixel,
                       format.BytesPerPixel, show_hex32(format.colorkey), hex2_text(format.alpha));
}

std::string show_palette(const SDL_Palette& palette) {
    return fmt::format("SDL_Palette {}", palette.ncolors);
}

std::string show_color(SDL_Color color) {
    return fmt::format("SDL_Color {}.{}.{}", color.r, color.g, color.b);
}

// The :d makes fmt write the flags as 1 and 0 instead of true and false.
std::string show_video_info(const SDL_VideoInfo& info) {
    return fmt::format("SDL_VideoInfo {:d}:{:d}:{:d}:{:d}:{:d}:{:d}:{:d}:{:d}:{:d}:{}:{}", info.hw_available,
                       info.wm_available, info.blit_hw, info.blit_hw_CC, info.blit_hw_A, info.blit_sw,
                       info.blit_sw_CC, info.blit_sw_A, info.blit_fill, info.video_mem,
                       show_pointer(info.vfmt));
}

// Addresses 4 GiB apart read alike: 0x7f0012345678 is cut to 0x12345678. The text suits display,
// not telling objects apart.
std::string show_pointer(const void* pointer) {
    return show_hex32(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer)));
}

} // namespace FFI_SDL
