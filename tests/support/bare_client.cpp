/*
 * Sets up a client that tests can drive without a server or a window, and reads back what it
 * paints. The constructor makes the surfaces and fonts once, reset_game gives the state a new
 * game, and hear feeds it lines. The pixel functions drop the top byte of each 32-bit pixel, so
 * that only its colour is compared.
 */
#include "tests/support/bare_client.h"

#include <algorithm>
#include <cstring>

#include "client/net/connection.h"
#include "client/render/boxes.h"
#include "client/render/projection.h"
#include "client/ui/assets.h"
#include "client/ui/download.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"
#include "platform/video.h"
#include "starter/fonts.h"
#include "starter/image_files.h"

namespace Vor_Test {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;

namespace {

std::uint32_t pixel_in(std::span<const std::uint8_t> row, int x) {
    std::uint32_t pixel = 0;
    // Copied, since a row is plain bytes and reading them through a wider pointer would break the
    // aliasing rules.
    std::memcpy(&pixel, &row[x * sizeof pixel], sizeof pixel);
    return pixel & 0xFFFFFF;
}

} // namespace

BareClient::BareClient() {
    // SDL and the other libraries are already running, as their members are declared before state;
    // for the same reason they outlive its surfaces. The font files have to be written before
    // load_fonts looks for them.
    state.screen = set_video_mode(Vor_Render::screen_size, 32, sdl_swsurface);
    state.map_surface = copy_surface(state.screen);
    write_file(font_file, Vor_Starter::text_font());
    write_file(console_font_file, Vor_Starter::png_file(Vor_Starter::console_font()));
    output_of([&] { Vor_Ui::load_fonts(state); });
    reset_game();
}

void BareClient::reset_game() {
    state.my_id = 0;
    // Fields not named here return to their defaults.
    state.game = {.w = 40, .h = 30};
    state.view_origin = {};
    state.pending_input.clear();
    Vor_Ui::prepare_tables(state);
    for (Vor_Data::Tile& tile : state.tiles) tile.explored = 1;
    for (Vor_Data::Proto& proto : state.protos) proto.movement = 2;
}

void BareClient::hear(std::string_view text) {
    state.pending_input += text;
    Vor_Client::dispatch_pending_lines(state);
}

std::uint32_t pixel_at(SurfaceRef surface, Point point) {
    return pixel_in(LockedPixels(surface).row(point.y), point.x);
}

Rgb color_at(SurfaceRef surface, Point point) {
    const std::uint32_t pixel = pixel_at(surface, point);
    // Red is the highest of the three bytes: 0x123456 gives 0x12, 0x34 and 0x56.
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0)};
}

Rect painted_area(SurfaceRef surface, Rgb background) {
    const std::uint32_t unpainted = Vor_Render::map_rgb(surface, background) & 0xFFFFFF;
    const Size size = surface_size(surface);
    const LockedPixels pixels(surface);
    // Both corners start outside the surface, so the first painted pixel sets them, and a last.x
    // still at -1 means that nothing was painted. Pixels at (3, 5) and (7, 6) give a rectangle of
    // 5 by 2 at (3, 5).
    Point first{size.w, size.h};
    Point last{-1, -1};
    for (int y = 0; y < size.h; ++y) {
        const auto row = pixels.row(y);
        for (int x = 0; x < size.w; ++x) {
            if (pixel_in(row, x) == unpainted) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    return last.x < 0 ? Rect{} : rect_at(first, {last.x - first.x + 1, last.y - first.y + 1});
}

} // namespace Vor_Test
