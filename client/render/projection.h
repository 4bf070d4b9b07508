// From the map's positions to the screen's pixels, and back.
#pragma once

#include "base/geometry.h"
#include "data/config.h"

namespace Vor_Render {

constexpr Vor_Base::Size screen_size{Vor_Config::screen_width, Vor_Config::screen_height};
constexpr Vor_Base::Point screen_centre{screen_size.w / 2, screen_size.h / 2};

constexpr Vor_Base::Rect centred_on_screen(Vor_Base::Size size) {
    return rect_at(
        {Vor_Base::floor_div(screen_size.w - size.w, 2), Vor_Base::floor_div(screen_size.h - size.h, 2)},
        size);
}

// The pixels to one unit of x and of y: half a tile.
constexpr Vor_Base::Point grid_step{Vor_Config::tile_width / 2, Vor_Config::tile_height / 2};

constexpr Vor_Base::Point map_pixel(Vor_Base::Point position) {
    return {Vor_Base::wrapping_mul(position.x, grid_step.x), Vor_Base::wrapping_mul(position.y, grid_step.y)};
}

// The centre of the position's diamond.
constexpr Vor_Base::Point map_to_screen(Vor_Base::Point view_origin, Vor_Base::Point position) {
    return map_pixel(position) - view_origin + screen_centre;
}

// Not wrapped.
Vor_Base::Point screen_to_tile(Vor_Base::Point view_origin, Vor_Base::Point pixel);

// The map repeats without end. Of all the positions of one tile, this is the one nearest to the view's
// centre.
Vor_Base::Point nearest_copy(Vor_Base::Point view_origin, Vor_Base::Size map, Vor_Base::Point position);

// One that only touches the left or the top edge counts.
bool rect_on_screen(Vor_Base::Rect rect);

// What a unit, a city and a terrain cell can cover.
Vor_Base::Rect tile_box_128(Vor_Base::Point view_origin, Vor_Base::Point position);
Vor_Base::Rect tile_box_200(Vor_Base::Point view_origin, Vor_Base::Point position);
Vor_Base::Rect tile_box_96(Vor_Base::Point view_origin, Vor_Base::Point position);

} // namespace Vor_Render
