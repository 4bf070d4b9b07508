/*
 * Turns the place of a unit or city into its owner's bits in the `explored` and `fow` masks of the
 * tiles around, and sends that owner each tile's line as soon as the tile is marked.
 */
#include "server/visibility.h"

#include <array>

#include "base/fatal.h"
#include "data/grid.h"
#include "server/connections.h"
#include "server/world.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

constexpr int sight_radius = 1;

void reveal(ServerState& state, int owner, Point centre) {
    for (const Point offset : delta_tile(sight_radius)) {
        // At the map's edge the sum can lie outside the map; tile_index wraps it back to an index
        // of `tiles`.
        const int index = tile_index(state, centre + offset);
        state.tiles[index].explored |= mask_bit(owner);
        state.tiles[index].fow |= mask_bit(owner);
        send_line(state, owner, tile_line(state, index));
    }
}

} // namespace

std::span<const Point> delta_tile(int radius) {
    // Static, because the returned span only points at the array. step::none must stay first, as
    // radius 0 takes the first entry alone.
    static constexpr std::array steps = {step::none, step::n,  step::ne, step::e, step::se,
                                         step::s,    step::sw, step::w,  step::nw};
    if (radius == 0) return std::span(steps).first(1);
    if (radius == 1) return steps;
    fatal("Vor_Server: delta_tile has no radius {}", radius);
}

void reveal_around(ServerState& state, const Unit& unit) {
    reveal(state, unit.owner, position_of(unit));
}

void reveal_around_city(ServerState& state, const City& city) {
    reveal(state, city.owner, position_of(city));
}

} // namespace Vor_Server
