/*
 * Builds a frame in one of two ways. The full one repaints ground, fog and cities, then units; the
 * lighter one repeats only the units, so it needs a full frame before it and another whenever the
 * view moves. Both end with the overlays and a flip.
 */
#include "client/render/frame.h"

#include <array>

#include "client/render/city_layer.h"
#include "client/render/fog.h"
#include "client/render/overlays.h"
#include "client/render/projection.h"
#include "client/render/tile_layer.h"
#include "client/render/unit_layer.h"
#include "platform/surfaces.h"
#include "platform/system.h"
#include "platform/video.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;

namespace {

constexpr std::array column_offsets = {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4};

// 27 rows of 10 tiles around the one at the centre.
constexpr auto visible_offsets = [] {
    std::array<Point, 27 * column_offsets.size()> offsets;
    std::size_t next = 0;
    for (int dy = -14; dy <= 12; ++dy) {
        // Keeps x + y even, as it is for every tile. Row -13 gets x from -9 to 9; a plain % would
        // give -1 there and shift the row two units left.
        for (const int column : column_offsets) offsets[next++] = {2 * column + floor_mod(dy, 2), dy};
    }
    return offsets;
}();

void draw_map(ClientState& state) {
    const std::vector<Point> positions = visible_positions(state.view_origin);
    fill_rect_xywh(state.map_surface, rect_at({}, screen_size), 0);
    for (const Point position : positions) draw_tile(state, position);
    // A second pass, so that no ground drawn later covers fog.
    for (const Point position : positions) draw_fog(state, position);
    draw_cities(state);
    draw_units(state);
    state.redraw_pending = false;
}

// Flipping updates the whole screen.
void finish_frame(const ClientState& state) {
    run_overlays(state);
    flip_surface(state.screen);
}

} // namespace

std::vector<Point> visible_positions(Point view_origin) {
    // Not wrapped, so positions near the map's edge may be negative or past its size.
    const Point centre = screen_to_tile(view_origin, screen_centre);
    std::vector<Point> positions;
    for (const Point offset : visible_offsets) {
        if (rect_on_screen(tile_box_96(view_origin, centre + offset))) positions.push_back(centre + offset);
    }
    return positions;
}

void redraw_frame(ClientState& state) {
    draw_map(state);
    finish_frame(state);
}

void animate_units(ClientState& state) {
    const std::uint32_t began = sdl_get_ticks();
    draw_units(state);
    finish_frame(state);
    // The unsigned difference holds even when the tick counter wraps: from 4294967290 to 10 is 16.
    state.frame_time = wrap32(sdl_get_ticks() - began);
}

} // namespace Vor_Render
