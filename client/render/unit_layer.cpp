#include "client/render/unit_layer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "base/tables.h"
#include "client/art/lookup.h"
#include "client/render/projection.h"
#include "client/state/queries.h"
#include "platform/surfaces.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Art;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

constexpr int unit_direction = 2;

// The colours of a unit whose owner has no palette: greys from black to white.
constexpr Rgb neutral_color(int index) {
    const auto level = static_cast<std::uint8_t>(index * 255 / (owner_color_count - 1));
    return {level, level, level};
}

// All units whose types come to one file share its frames, so each frame keeps the colours of the last unit
// drawn with it.
struct Colouring {
    SurfaceRef frame;
    SurfaceRef palette_image;

    friend bool operator==(Colouring a, Colouring b) {
        return a.frame.get() == b.frame.get() && a.palette_image.get() == b.palette_image.get();
    }
};

// Leaves none of the colours of an owner before, whose palette may have been longer.
void recolour_unit(SurfaceRef frame, SurfaceRef palette_image) {
    const auto palette = peek_palette(peek_pixel_format(peek_surface(palette_image).format).palette);
    const int owner_colors = std::min(owner_color_count, palette.ncolors);
    for (int index = owner_colors; index < owner_color_count; ++index)
        set_color(frame, index, neutral_color(index));
    set_colors(frame, palette.colors, 0, owner_colors);
    set_color_key(frame, sdl_srccolorkey, transparent_index);
}

void draw_unit(ClientState& state, const Unit& unit, Point position, Colouring& last) {
    if (!tile_explored(state, position)) return;
    const Point centre = map_to_screen(state.view_origin, position);

    if (unit.id == state.current_unit) {
        const Animation& cursor = state.cursor_animation;
        blit_surface(frame_at(cursor, 0, state.tick_clock), state.screen,
                     anim_frame_rect(cursor, centre).corner());
    }

    const Animation& animation = lookup_animation(state.animations, state.unit_art, state.protos, unit.proto);
    const SurfaceRef frame = frame_at(animation, unit_direction, state.tick_clock);
    if (!frame) return;
    const Surface* palette_image = entry_at(state.palette_images, unit.owner);
    const Colouring colouring{frame, palette_image ? palette_image->get() : nullptr};
    if (colouring != last) recolour_unit(frame, colouring.palette_image);
    last = colouring;
    blit_surface(frame, state.screen, anim_frame_rect(animation, centre).corner());
}

// In the order of drawing: by x, then by y.
std::map<Point, const Unit*> units_in_view(const ClientState& state) {
    std::map<Point, const Unit*> shown;
    for (const Unit& unit : state.units) {
        const Point position = nearest_copy(state.view_origin, state.map_size(), position_of(unit));
        if (!rect_on_screen(tile_box_128(state.view_origin, position))) continue;
        const Unit*& on_top = shown[position];
        if (!on_top || unit.id == state.current_unit) on_top = &unit;
    }
    return shown;
}

} // namespace

void draw_units(ClientState& state) {
    blit_surface(state.map_surface, state.screen, {});
    Colouring last;
    for (const auto& [position, unit] : units_in_view(state)) draw_unit(state, *unit, position, last);
    for (const std::string& report : std::exchange(state.animations.reports, {}))
        show_message(state, "{}\n", report);
}

} // namespace Vor_Render
