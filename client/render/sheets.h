// The art sheets: which slot holds what, and how a cell gets onto the map.
#pragma once

#include "base/tables.h"
#include "client/render/projection.h"
#include "client/state/state.h"
#include "platform/surfaces.h"

namespace Vor_Render {

struct Sheet {
    int slot; // in ClientState::art_images
    Vor_Base::Size cell;
    Vor_Base::Point anchor; // the pixel of a cell that lands on the position it is drawn for
};

namespace sheet {

constexpr Vor_Base::Size diamond{Vor_Config::tile_width, Vor_Config::tile_height};

// A ground cell hangs from the centre of its tile, so its corners are the centres of four tiles.
constexpr Sheet ground(int slot) {
    return {slot, diamond, {64, 0}};
}

constexpr Sheet mountains{9, {128, 88}, {64, 56}};
constexpr Sheet hills{10, {128, 72}, {64, 40}};
constexpr Sheet snowy_mountains{11, {128, 88}, {64, 56}};
constexpr Sheet bonuses{14, diamond, grid_step};
constexpr Sheet plains_forests{15, {128, 88}, {64, 44}};
constexpr Sheet grassland_forests{16, {128, 88}, {64, 44}};
constexpr Sheet tundra_forests{17, {128, 88}, {64, 44}};
constexpr Sheet delta_rivers{18, diamond, grid_step};
constexpr Sheet mountain_rivers{19, diamond, grid_step};
constexpr Sheet flood_plains{20, diamond, grid_step};
constexpr Sheet resources{21, {50, 50}, {25, 25}};
constexpr Sheet cities{23, {167, 95}, {83, 47}};
constexpr Sheet buttons{24, {21, 21}, {}};
constexpr Sheet fog = ground(25);
constexpr Sheet roads{26, diamond, grid_step};

} // namespace sheet

// The cell with this number, in a sheet that has so many in a row.
constexpr Vor_Base::Point numbered_cell(int number, int columns) {
    return {number % columns, number / columns};
}

// An empty slot, or a cell that the sheet does not have, draws nothing.
inline void draw_cell(const Vor_Data_Client::ClientState& state, const Sheet& sheet, Vor_Base::Point cell,
                      FFI_SDL::SurfaceRef target, Vor_Base::Point at) {
    const FFI_SDL::Surface* image = Vor_Base::entry_at(state.art_images, sheet.slot);
    if (!image) return;
    const Vor_Base::Point corner{cell.x * sheet.cell.w, cell.y * sheet.cell.h};
    blit_rect(*image, rect_at(corner, sheet.cell), target, at - sheet.anchor);
}

inline void draw_on_map(const Vor_Data_Client::ClientState& state, const Sheet& sheet, Vor_Base::Point cell,
                        Vor_Base::Point position) {
    draw_cell(state, sheet, cell, state.map_surface, map_to_screen(state.view_origin, position));
}

} // namespace Vor_Render
