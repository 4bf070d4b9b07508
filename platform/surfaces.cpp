#include "platform/surfaces.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl_records.h"
#include "platform/system.h"

namespace FFI_SDL {

using namespace Vor_Base;

namespace {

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

std::size_t surface_bytes(SurfaceRef surface) {
    // The blit map that SDL hangs on every surface, with its software part, and a header for each of the
    // allocator's blocks.
    constexpr std::size_t bookkeeping = 192;
    const ::SDL_Surface* record = surface.get();
    if (!record) return 0;
    std::size_t bytes = sizeof(::SDL_Surface) + sizeof(::SDL_PixelFormat) + bookkeeping +
                        std::size_t{record->pitch} * static_cast<std::size_t>(record->h);
    if (const ::SDL_Palette* palette = record->format->palette)
        bytes += sizeof(::SDL_Palette) + sizeof(::SDL_Color) * static_cast<std::size_t>(palette->ncolors);
    return bytes;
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
