// Frames of the starter content at 32 bits, against plain blits: 20 units in view, the limits, and a pile of
// cities.
#include "bic/game_file.h"
#include "client/art/lookup.h"
#include "client/render/frame.h"
#include "client/render/images.h"
#include "client/render/projection.h"
#include "client/render/sheets.h"
#include "client/state/queries.h"
#include "client/ui/assets.h"
#include "client/ui/console.h"
#include "client/ui/download.h"
#include "client/ui/status_line.h"
#include "data/grid.h"
#include "data/limits.h"
#include "platform/pixels.h"
#include "ratio.h"
#include "starter/installation.h"
#include "tests/support/bare_client.h"

namespace {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Bench;
using namespace Vor_Config;
using namespace Vor_Render;
using namespace Vor_Test;

// The middle of the island. Its upper half is explored; the rest lies under black fog.
class IslandView : RedirectedOutput, public BareClient {
public:
    IslandView() : RedirectedOutput("/dev/null") {
        Vor_Starter::write_installation("island");
        std::filesystem::current_path("island");
        Vor_Ui::load_art(state);

        const Vor_Bic::GameFile scenario = Vor_Bic::read_game_file(default_scenario_file);
        state.game = {.w = scenario.map_size.width, .h = scenario.map_size.height};
        Vor_Ui::prepare_tables(state);
        state.protos = Vor_Bic::read_game_file(rules_file).protos;
        state.tiles = scenario.tiles;
        for (std::size_t index = 0; index < state.tiles.size() / 2; ++index)
            state.tiles[index].explored = state.tiles[index].fow = 1;

        state.view_origin = map_pixel({30, 30});
        for (int id = 0; id < 20; ++id)
            state.units.store_first({id, id % player_slots, id % 9, 26 + id % 5 * 2, 22 + id / 5 * 2});
        Vor_Console::open_console(state);
        Vor_Ui::show_countdown_bar(state);
        Vor_Ui::show_status_line(state);
        redraw_frame(state);
    }
};

int patch_proto(Point position) {
    return (position.x / 4 + position.y / 8) % 9;
}

// The largest map, with the island's tiles over and over, a unit on each tile and a city on every fourth: as
// many of each as the client takes. The players' lands are bands from west to east, and each type of unit
// holds patches of 4 by 8 positions. The view lies where the explored north meets the unknown south.
class CrowdedView : RedirectedOutput, public BareClient {
public:
    CrowdedView() : RedirectedOutput("/dev/null") {
        Vor_Starter::write_installation("crowded");
        std::filesystem::current_path("crowded");
        Vor_Ui::load_art(state);

        const Vor_Bic::GameFile scenario = Vor_Bic::read_game_file(default_scenario_file);
        const Size island{scenario.map_size.width, scenario.map_size.height};
        state.game = {.w = 512, .h = 256};
        Vor_Ui::prepare_tables(state);
        state.protos = Vor_Bic::read_game_file(rules_file).protos;
        const Size map = state.map_size();
        for (int index = 0; index < std::ssize(state.tiles); ++index) {
            const Point position = Vor_Data::tile_position(map, index);
            Vor_Data::Tile& tile = state.tiles[index];
            tile = scenario.tiles[Vor_Data::wrap_tile_index(island, position)];
            tile.explored = tile.fow = position.y < map.h / 2;

            const int id = index + 1;
            const int owner = position.x * player_slots / map.w;
            state.units.store_first({id, owner, patch_proto(position), position.x, position.y});
            if (index % 4 == 0)
                state.cities.store_first({.id = id,
                                          .x = position.x,
                                          .y = position.y,
                                          .name = fmt::format("City {}", id),
                                          .owner = owner});
        }

        state.view_origin = map_pixel({map.w / 2, map.h / 2});
        Vor_Console::open_console(state);
        Vor_Ui::show_countdown_bar(state);
        Vor_Ui::show_status_line(state);
        redraw_frame(state);
    }
};

// The frame's ground and fog blits, one of each for every tile in view, with cells that take no choosing.
std::function<void()> plain_blits(Vor_Data_Client::ClientState& state, SurfaceRef fog) {
    return [&state, fog] {
        for (const Point position : visible_positions(state.view_origin)) {
            const Vor_Data::Tile& tile = get_tile(state, position + Vor_Data::step::s);
            const Point fog_cell = tile.explored ? Point{8 * tile_width, 8 * tile_height} : Point{};
            draw_on_map(state, sheet::ground(tile.file), numbered_cell(tile.image, 9), position);
            blit_rect(fog, rect_at(fog_cell, sheet::diamond), state.map_surface,
                      map_to_screen(state.view_origin, position) - sheet::fog.anchor);
        }
    };
}

// The fog from the shadow surface as it is made, before it is put in the display's order of channels.
void full_frame(benchmark::State& run) {
    IslandView view;
    const Surface shadow = make_shadow_surface(load_image(fog_file));
    compare(run, {[&] { redraw_frame(view.state); }, plain_blits(view.state, shadow), 0.6});
}
COMPARISON(full_frame);

// The fog from the sheet that the frame itself draws.
void full_frame_same_fog(benchmark::State& run) {
    IslandView view;
    const SurfaceRef fog = view.state.art_images[sheet::fog.slot];
    compare(run, {[&] { redraw_frame(view.state); }, plain_blits(view.state, fog), 2});
}
COMPARISON(full_frame_same_fog);

void lighter_frame(benchmark::State& run) {
    IslandView view;
    auto& state = view.state;
    compare(run,
            {[&] { animate_units(state); }, [&] { blit_surface(state.map_surface, state.screen, {}); }, 5});
}
COMPARISON(lighter_frame);

// The map's picture, and one unit's frame on each explored tile in view, as it is.
std::function<void()> plain_unit_blits(Vor_Data_Client::ClientState& state) {
    return [&state] {
        blit_surface(state.map_surface, state.screen, {});
        for (const Point position : visible_positions(state.view_origin)) {
            if (!tile_explored(state, position)) continue;
            const Point on_map = Vor_Data::tile_position(
                state.map_size(), Vor_Data::wrap_tile_index(state.map_size(), position));
            const Vor_Art::Animation& animation = Vor_Art::lookup_animation(
                state.animations, state.unit_art, state.protos, patch_proto(on_map));
            blit_surface(
                Vor_Art::frame_at(animation, 2, state.tick_clock), state.screen,
                Vor_Art::anim_frame_rect(animation, map_to_screen(state.view_origin, position)).corner());
        }
    };
}

void full_frame_at_limits(benchmark::State& run) {
    CrowdedView view;
    const SurfaceRef fog = view.state.art_images[sheet::fog.slot];
    compare(run, {[&] { redraw_frame(view.state); }, plain_blits(view.state, fog), 2.5});
}
COMPARISON(full_frame_at_limits);

void lighter_frame_at_limits(benchmark::State& run) {
    CrowdedView view;
    compare(run, {[&] { animate_units(view.state); }, plain_unit_blits(view.state), 2.5});
}
COMPARISON(lighter_frame_at_limits);

// Cities with names of the longest kind, all different, on an explored tile above the centre of the island's
// view. Each list keeps the pictures of its names between its frames, as the client does.
struct Pile {
    Vor_Data::RecordList<Vor_Data::City> cities;
    Vor_Data_Client::NameImages names;

    Pile(const Vor_Data_Client::ClientState& state, int count) {
        const Point tile = screen_to_tile(state.view_origin, screen_centre) + Point{0, -6};
        for (int id = 1; id <= count; ++id) {
            std::string name = fmt::format("{:05}", id);
            name.resize(max_name_length, static_cast<char>('a' + id % 26));
            cities.store_first({.id = id, .x = tile.x, .y = tile.y, .name = name});
        }
    }
};

std::function<void()> frame_with(Vor_Data_Client::ClientState& state, Pile& pile) {
    return [&state, &pile] {
        std::swap(state.cities, pile.cities);
        std::swap(state.city_names, pile.names);
        redraw_frame(state);
        std::swap(state.cities, pile.cities);
        std::swap(state.city_names, pile.names);
    };
}

void full_frame_with_pile(benchmark::State& run) {
    IslandView view;
    Pile pile(view.state, 4096);
    Pile one(view.state, 1);
    compare(run, {frame_with(view.state, pile), frame_with(view.state, one), 1.5});
}
COMPARISON(full_frame_with_pile);

} // namespace
