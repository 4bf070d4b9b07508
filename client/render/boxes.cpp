/*
 * Draws plain and framed rectangles, converting each colour to the target's own pixel format.
 */
#include "client/render/boxes.h"

#include "platform/sdl_records.h"
#include "platform/surfaces.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;

std::uint32_t map_rgb(SurfaceRef target, Rgb color) {
    return sdl_map_rgb(peek_surface(target).format, color);
}

void fill_rect(SurfaceRef target, Rect rect, Rgb color) {
    fill_rect_xywh(target, rect, map_rgb(target, color));
}

void draw_frame(SurfaceRef target, Rect rect, Rgb color) {
    // With no width, the right edge would land at x - 1, outside the rectangle.
    if (rect.w <= 0 || rect.h <= 0) return;
    fill_rect(target, {rect.x, rect.y, rect.w, 1}, color);
    fill_rect(target, {rect.x, rect.y + rect.h - 1, rect.w, 1}, color);
    fill_rect(target, {rect.x, rect.y, 1, rect.h}, color);
    fill_rect(target, {rect.x + rect.w - 1, rect.y, 1, rect.h}, color);
}

// The frame lies inside the rectangle, so it must be drawn after the fill, which would cover it.
void fill_box(SurfaceRef target, Rect rect, Rgb frame, Rgb fill) {
    fill_rect(target, rect, fill);
    draw_frame(target, rect, frame);
}

} // namespace Vor_Render
