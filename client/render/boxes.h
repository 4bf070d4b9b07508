// Filled and outlined rectangles, and the user interface's colours.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "platform/handles.h"

namespace Vor_Render {

namespace color {
constexpr Vor_Base::Rgb black{0, 0, 0};
constexpr Vor_Base::Rgb white{255, 255, 255};
constexpr Vor_Base::Rgb red{255, 0, 0};
constexpr Vor_Base::Rgb paper{255, 247, 222};
constexpr Vor_Base::Rgb highlight{255, 189, 107};
constexpr Vor_Base::Rgb grey{173, 173, 148};
constexpr Vor_Base::Rgb teal{0, 128, 128};
} // namespace color

std::uint32_t map_rgb(FFI_SDL::SurfaceRef target, Vor_Base::Rgb color);

void fill_rect(FFI_SDL::SurfaceRef target, Vor_Base::Rect rect, Vor_Base::Rgb color);

// The rectangle's outermost pixels.
void draw_frame(FFI_SDL::SurfaceRef target, Vor_Base::Rect rect, Vor_Base::Rgb color);

void fill_box(FFI_SDL::SurfaceRef target, Vor_Base::Rect rect, Vor_Base::Rgb frame, Vor_Base::Rgb fill);

} // namespace Vor_Render
