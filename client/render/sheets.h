// Drawing one cell of an art sheet.
#pragma once

#include "base/tables.h"
#include "client/render/projection.h"
#include "client/state/state.h"
#include "data/art_layout.h"
#include "platform/surfaces.h"

namespace Vor_Render {

using Vor_Config::Sheet;
namespace sheet = Vor_Config::sheet;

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
