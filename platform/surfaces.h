// Making surfaces, and drawing on them. SDL clips everything, and keeps 16 bits of each coordinate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "platform/handles.h"

namespace FFI_SDL {

// All of these give no surface on failure.
Surface img_load(const std::string& file);
Surface load_bmp(const std::string& file);
Surface load_bmp_rw(const Stream& stream);
Surface create_indexed_surface(Vor_Base::Size size);
Surface convert_surface(SurfaceRef source, ::SDL_PixelFormat* format, std::uint32_t flags);
Surface copy_surface(SurfaceRef source);
Surface display_format(SurfaceRef source);
Surface display_format_alpha(SurfaceRef source);

// 0 x 0 for no surface.
Vor_Base::Size surface_size(SurfaceRef surface);

// What a surface keeps on the heap, the allocator's own share included: its pixels and its records, and, if
// it has a palette, the palette and the table that maps it to the colours of a surface of another depth,
// which SDL makes once it is drawn there. No surface keeps nothing.
std::int64_t surface_bytes(SurfaceRef surface);
// The same for an indexed surface of that size, before it is made.
std::int64_t indexed_surface_bytes(Vor_Base::Size size);

// Nothing is drawn from no surface.
int blit_rect(SurfaceRef source, Vor_Base::Rect from, SurfaceRef target, Vor_Base::Point to);
void blit_surface(SurfaceRef source, SurfaceRef target, Vor_Base::Point to);
int upper_blit(SurfaceRef source, SDL_Rect* from, SurfaceRef target, SDL_Rect* to);

int fill_rect_xywh(SurfaceRef target, Vor_Base::Rect area, std::uint32_t pixel);
int sdl_fill_rect(SurfaceRef target, SDL_Rect* area, std::uint32_t pixel);

std::uint32_t sdl_map_rgb(const ::SDL_PixelFormat* format, Vor_Base::Rgb color);
int set_color_key(SurfaceRef surface, std::uint32_t flags, std::uint32_t key);
int set_alpha(SurfaceRef surface, std::uint32_t flags, std::uint8_t alpha);

// These change nothing in a surface that has no palette.
int set_colors(SurfaceRef surface, ::SDL_Color* colors, int first, int count);
int set_color(SurfaceRef surface, int index, Vor_Base::Rgb color);
int set_palette(SurfaceRef surface, int flags, ::SDL_Color* colors, int first, int count);

} // namespace FFI_SDL
