// Work on a surface's own bytes.
#pragma once

#include <cstdint>
#include <span>

#include "base/geometry.h"
#include "platform/handles.h"

namespace FFI_SDL {

// Keeps a surface locked for as long as its rows are in use.
class LockedPixels {
public:
    explicit LockedPixels(SurfaceRef surface);
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    ~LockedPixels();

    // The row's bytes without its padding; none for a row that the surface does not have.
    std::span<std::uint8_t> row(int y) const;

private:
    ::SDL_Surface* surface_;
};

// True for an 8-bit picture with a palette.
bool is_indexed(SurfaceRef surface);

// Leaves a surface that is not indexed as it is.
void replace_color(SurfaceRef surface, int from, int to);

// A black picture whose opacity comes from an indexed one: the first 16 colours are a ramp, darker where
// they hold less red, and all others are clear. No surface for a source that is not indexed.
Surface make_shadow_surface(SurfaceRef source);

// True when blitting the area, as far as it lies inside the surface, leaves the target as it was: the surface
// is blitted by its pixels' alpha, and each of them has none.
bool is_clear(SurfaceRef surface, Vor_Base::Rect area);

} // namespace FFI_SDL
