#include "platform/surfaces.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl_records.h"
#include "platform/system.h"

namespace FFI_SDL {

using namespace Vor_Base;

namespace {

// The blocks of the C library's allocator on x86-64: 8 bytes beside what was asked for, rounded up to 16, and
// 32 at least. A large block is mapped from the system, by whole pages, with 16 bytes beside it.
constexpr std::int64_t mapped_block = 128 << 10;
constexpr std::int64_t page_size = 4096;

std::int64_t round_up(std::int64_t bytes, std::int64_t step) {
    return (bytes + step - 1) / step * step;
}

std::int64_t block_bytes(std::int64_t asked) {
    if (asked >= mapped_block) return round_up(asked + 16, page_size);
    return std::max<std::int64_t>(32, round_up(asked + 8, 16));
}

// What a surface keeps beside its pixels, as measured with SDL 1.2.15: the blocks of its record (96), its
// pixel format (64), its blit map (80) and the map's data (32).
constexpr std::int64_t surface_overhead = 272;
// A palette's record (32) and its 256 colours (1,040), and the map's table from those colours to those of a
// surface of four bytes a pixel that it is drawn on (1,040). A 1 by 1 indexed frame, drawn once, measured
// 2,416 bytes in all.
constexpr std::int64_t palette_overhead = 2112;

std::int64_t kept_bytes(std::int64_t pitch, int height, bool indexed) {
    return surface_overhead + (indexed ? palette_overhead : 0) + block_bytes(pitch * height);
}

SDL_Rect to_sdl(Rect rect) {
    return {static_cast<Sint16>(rect.x), static_cast<Sint16>(rect.y), static_cast<Uint16>(rect.w),
            static_cast<Uint16>(rect.h)};
}

} // namespace

void free_surface(::SDL_Surface* surface) {
    if (surface) SDL_FreeSurface(surface);
}

Surface img_load(const std::string& file) {
    return Surface(IMG_Load(file.c_str()));
}

Surface load_bmp(const std::string& file) {
    return load_bmp_rw(rw_from_file(file, "rb"));
}

Surface load_bmp_rw(const Stream& stream) {
    return Surface(SDL_LoadBMP_RW(stream.get(), 0));
}

Surface create_indexed_surface(Size size) {
    return Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, size.w, size.h, 8, 0, 0, 0, 0));
}

Surface convert_surface(SurfaceRef source, ::SDL_PixelFormat* format, std::uint32_t flags) {
    return Surface(SDL_ConvertSurface(source.get(), format, flags));
}

Surface copy_surface(SurfaceRef source) {
    return convert_surface(source, peek_surface(source).format, SDL_SWSURFACE);
}

Surface display_format(SurfaceRef source) {
    return Surface(SDL_DisplayFormat(source.get()));
}

Surface display_format_alpha(SurfaceRef source) {
    return Surface(SDL_DisplayFormatAlpha(source.get()));
}

Size surface_size(SurfaceRef surface) {
    const SDL_Surface record = peek_surface(surface);
    return {record.w, record.h};
}

std::int64_t surface_bytes(SurfaceRef surface) {
    if (!surface) return 0;
    const ::SDL_Surface* record = surface.get();
    return kept_bytes(record->pitch, record->h, record->format->palette != nullptr);
}

// SDL starts each line of pixels on four bytes.
std::int64_t indexed_surface_bytes(Size size) {
    return kept_bytes(round_up(size.w, 4), size.h, true);
}

int blit_rect(SurfaceRef source, Rect from, SurfaceRef target, Point to) {
    SDL_Rect source_area = to_sdl(from);
    SDL_Rect target_area = to_sdl(rect_at(to, from.size()));
    return upper_blit(source, &source_area, target, &target_area);
}

void blit_surface(SurfaceRef source, SurfaceRef target, Point to) {
    blit_rect(source, rect_at({}, surface_size(source)), target, to);
}

int upper_blit(SurfaceRef source, SDL_Rect* from, SurfaceRef target, SDL_Rect* to) {
    return SDL_UpperBlit(source.get(), from, target.get(), to);
}

int fill_rect_xywh(SurfaceRef target, Rect area, std::uint32_t pixel) {
    SDL_Rect target_area = to_sdl(area);
    return sdl_fill_rect(target, &target_area, pixel);
}

int sdl_fill_rect(SurfaceRef target, SDL_Rect* area, std::uint32_t pixel) {
    return SDL_FillRect(target.get(), area, pixel);
}

std::uint32_t sdl_map_rgb(const ::SDL_PixelFormat* format, Rgb color) {
    return SDL_MapRGB(format, color.r, color.g, color.b);
}

int set_color_key(SurfaceRef surface, std::uint32_t flags, std::uint32_t key) {
    return SDL_SetColorKey(surface.get(), flags, key);
}

int set_alpha(SurfaceRef surface, std::uint32_t flags, std::uint8_t alpha) {
    return SDL_SetAlpha(surface.get(), flags, alpha);
}

int set_colors(SurfaceRef surface, ::SDL_Color* colors, int first, int count) {
    return set_palette(surface, SDL_LOGPAL | SDL_PHYSPAL, colors, first, count);
}

int set_color(SurfaceRef surface, int index, Rgb color) {
    ::SDL_Color entry{};
    poke_color(entry, color);
    return set_colors(surface, &entry, index, 1);
}

int set_palette(SurfaceRef surface, int flags, ::SDL_Color* colors, int first, int count) {
    // SDL trusts the range, and a picture's palette can be shorter than its depth allows.
    const int entries = peek_palette(peek_pixel_format(peek_surface(surface).format).palette).ncolors;
    if (first < 0 || count <= 0 || count > entries - first) return 0;
    return SDL_SetPalette(surface.get(), flags, colors, first, count);
}

} // namespace FFI_SDL
