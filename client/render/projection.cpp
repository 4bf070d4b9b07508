#include "client/render/projection.h"

namespace Vor_Render {

using namespace Vor_Base;

namespace {

// The copies that are nearest lie within half a map on either side of the view.
int nearest_coordinate(int view_pixel, int step, int map_length, int coordinate) {
    if (map_length <= 0) return coordinate;
    const int first = floor_div(view_pixel - map_length * step / 2 + step - 1, step);
    return first + floor_mod(floor_mod(coordinate, map_length) - first, map_length);
}

} // namespace

// A point that rounds to a corner between four tiles goes to one of them by diagonals of slope 1.
Point screen_to_tile(Point view_origin, Point pixel) {
    const Point on_map = pixel - screen_centre + view_origin;
    const Point nearest{floor_div(on_map.x + grid_step.x / 2, grid_step.x),
                        floor_div(on_map.y + grid_step.y / 2, grid_step.y)};
    if ((nearest.x + nearest.y) % 2 == 0) return nearest;

    const auto [dx, dy] = on_map - map_pixel(nearest);
    if (dx >= dy) return nearest + (dx + dy >= 0 ? Point{1, 0} : Point{0, -1});
    return nearest + (dx + dy > 0 ? Point{0, 1} : Point{-1, 0});
}

Point nearest_copy(Point view_origin, Size map, Point position) {
    return {nearest_coordinate(view_origin.x, grid_step.x, map.w, position.x),
            nearest_coordinate(view_origin.y, grid_step.y, map.h, position.y)};
}

bool rect_on_screen(Rect rect) {
    return rect.x >= -rect.w && rect.y >= -rect.h && rect.x < screen_size.w && rect.y < screen_size.h;
}

Rect tile_box_128(Point view_origin, Point position) {
    return rect_at(map_to_screen(view_origin, position) - Point{64, 64}, {128, 128});
}

Rect tile_box_200(Point view_origin, Point position) {
    return rect_at(map_to_screen(view_origin, position) - Point{100, 100}, {200, 200});
}

Rect tile_box_96(Point view_origin, Point position) {
    return rect_at(map_to_screen(view_origin, position) - grid_step, {128, 96});
}

} // namespace Vor_Render
