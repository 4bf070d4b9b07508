/*
 * Works directly on the pixel memory of SDL surfaces. Each function here checks the format first,
 * as its byte arithmetic fits only one or four bytes a pixel, then takes a LockedPixels and walks
 * the rows it hands out. The destructor unlocks on every way out, early returns included.
 */
#include "platform/pixels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <SDL.h>

namespace FFI_SDL {
namespace {

constexpr int shadow_ramp_length = 16;

// The opacity is 255 less the red: red 0 gives 255, red 200 gives 55. Entries past the ramp or the
// palette's end stay 0, which is clear, and 256 of them cover every index byte.
std::array<Uint32, 256> shadow_pixels(const ::SDL_Palette& palette, const ::SDL_PixelFormat* format) {
    std::array<Uint32, 256> pixels{};
    for (int index = 0; index < std::min(shadow_ramp_length, palette.ncolors); ++index)
        pixels[index] = SDL_MapRGBA(format, 0, 0, 0, SDL_ALPHA_OPAQUE - palette.colors[index].r);
    return pixels;
}

} // namespace

LockedPixels::LockedPixels(SurfaceRef surface) : surface_(surface.get()) {
    SDL_LockSurface(surface_);
}

LockedPixels::~LockedPixels() {
    SDL_UnlockSurface(surface_);
}

// Rows start a pitch apart, which can exceed their width: with 5 one-byte pixels and a pitch of 8,
// row 2 starts at byte 16 and spans 5.
std::span<std::uint8_t> LockedPixels::row(int y) const {
    if (y < 0 || y >= surface_->h) return {};
    return {static_cast<std::uint8_t*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch,
            static_cast<std::size_t>(surface_->w) * surface_->format->BytesPerPixel};
}

bool is_indexed(SurfaceRef surface) {
    return surface && surface.get()->format->BitsPerPixel == 8 && surface.get()->format->palette;
}

// An int `from` outside 0 to 255 matches no pixel, while `to` keeps just its low 8 bits.
void replace_color(SurfaceRef surface, int from, int to) {
    if (!is_indexed(surface)) return;
    const LockedPixels pixels(surface);
    for (int y = 0; y < surface.get()->h; ++y)
        std::ranges::replace(pixels.row(y), from, static_cast<std::uint8_t>(to));
}

Surface make_shadow_surface(SurfaceRef source) {
    if (!is_indexed(source)) return nullptr;
    Surface shadow(SDL_CreateRGBSurface(SDL_SWSURFACE, source.get()->w, source.get()->h, 32, 0x000000FF,
                                        0x0000FF00, 0x00FF0000, 0xFF000000));
    if (!shadow) return nullptr;

    const auto shades = shadow_pixels(*source.get()->format->palette, shadow->format);
    const LockedPixels from(source);
    const LockedPixels to(shadow);
    for (int y = 0; y < shadow->h; ++y) {
        std::uint8_t* pixel = to.row(y).data();
        for (const std::uint8_t index : from.row(y)) {
            std::memcpy(pixel, &shades[index], sizeof(Uint32));
            pixel += sizeof(Uint32);
        }
    }
    return shadow;
}

bool is_clear(SurfaceRef surface, Vor_Base::Rect area) {
    const ::SDL_Surface* source = surface.get();
    if (!source || !(source->flags & SDL_SRCALPHA) || source->format->BytesPerPixel != sizeof(Uint32))
        return false;
    const Uint32 alpha_mask = source->format->Amask;
    if (alpha_mask == 0) return false;

    // Clips to the surface: x -3 and width 10 on a surface 5 wide leave columns 0 to 4. An area
    // wholly outside runs no loop and counts as clear.
    const int left = std::max(area.x, 0);
    const int right = std::min(area.x + area.w, source->w);
    const LockedPixels pixels(surface);
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, source->h); ++y) {
        const std::span<std::uint8_t> row = pixels.row(y);
        for (int x = left; x < right; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, &row[x * sizeof pixel], sizeof pixel);
            if (pixel & alpha_mask) return false;
        }
    }
    return true;
}

} // namespace FFI_SDL
