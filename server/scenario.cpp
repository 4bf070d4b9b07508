#include "server/scenario.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/fatal.h"
#include "bic/game_file.h"
#include "data/limits.h"
#include "platform/events.h"
#include "server/listings.h"
#include "server/requests.h"

namespace Vor_Server {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Bic;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

constexpr int techs_known_at_start = 10;

std::vector<Mask> initial_tech_array() {
    std::vector<Mask> known = default_tech_array;
    std::fill_n(known.begin(), techs_known_at_start, ~Mask{0});
    return known;
}

void check_map(std::string_view name, const GameFile& scenario) {
    const auto [width, height] = scenario.map_size;
    if (width <= 0 || height <= 0) fatal("{}: the scenario has no map", name);

    const std::int64_t needed = (std::int64_t{width} * height + 1) / 2;
    const std::int64_t present = std::ssize(scenario.tiles);
    if (present > max_tiles)
        fatal("{}: the map has {} tiles, more than the limit of {}", name, present, max_tiles);
    if (present < needed)
        fatal("{}: the map has {} tiles, but {}x{} needs {}", name, present, width, height, needed);
}

// The event loop starts only after the scenario, so a quit that comes while it is read must stop the reading.
GameFile read_unless_quit(std::string_view name) {
    return read_game_file(name, [name](int /*percent*/, const std::string& /*text*/) { stop_on_quit(name); });
}

// The answers that come from the scenario's files. A client's backlog has room for the longest answer that
// the server's own limits allow, and a client that keeps the rules asks for every table as it joins: a
// table that answers longer would have every client dropped, and nobody could play.
struct FileAnswer {
    std::string_view request;
    ListingMaker list;
    bool from_rules; // or from the map's file
};

constexpr std::array file_answers = {
    FileAnswer{"game ?", list_game, false},       FileAnswer{"tile ?", list_tiles, false},
    FileAnswer{"proto ?", list_protos, true},     FileAnswer{"race ?", list_races, true},
    FileAnswer{"terrain ?", list_terrains, true}, FileAnswer{"building ?", list_buildings, true},
    FileAnswer{"tech ?", list_techs, true},
};

void check_answers(const ServerState& state, std::string_view map_name, std::string_view rules_name) {
    for (const auto& [request, list, from_rules] : file_answers) {
        const std::size_t size = answer_size(list(state));
        if (size > longest_answer) {
            fatal("{}: the answer to \"{}\" would take {} bytes, more than the limit of {}",
                  from_rules ? rules_name : map_name, request, size, longest_answer);
        }
    }
}

void store_rules(ServerState& state, GameFile rules) {
    state.protos = std::move(rules.protos);
    state.races = std::move(rules.races);
    state.terrains = std::move(rules.terrains);
    state.buildings = std::move(rules.buildings);
    state.techs = std::move(rules.techs);
}

} // namespace

void load_scenario(ServerState& state, std::string_view name) {
    GameFile scenario = read_unless_quit(name);
    check_map(name, scenario);

    state.w = scenario.map_size.width;
    state.h = scenario.map_size.height;
    state.game = {.w = state.w, .h = state.h, .tech = initial_tech_array(), .turn = scenario.game.turn};
    state.tiles = std::move(scenario.tiles);
    state.aux_table = std::move(scenario.slocs);
    const bool own_rules = !scenario.protos.empty();
    store_rules(state, own_rules ? std::move(scenario) : read_unless_quit(rules_file));
    check_answers(state, name, own_rules ? name : rules_file);
}

} // namespace Vor_Server
