/*
 * Turns the records of the state into text, as single lines or as listings that make a line when
 * asked for its index. Most listings keep a reference to their table and read it at that moment,
 * while units and cities go through walked, which keeps copies. The single lines and the listed
 * ones share their writers, so the two forms agree.
 */
#include "server/listings.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <fmt/core.h>

#include "data/packed_tile.h"
#include "data/record_lines.h"

namespace Vor_Server {

using namespace Vor_Data;

namespace {

// Takes only the size from the table, once: the line function has to reach the records by itself.
// The listing's write stays empty.
Listing listing(const auto& table, std::function<std::string(int)> line) {
    return {static_cast<int>(table.size()), std::move(line)};
}

// The records are copied in the order of a walk, since a store may move every record of the list.
template <class Record>
Listing walked(const RecordList<Record>& records, void (*write)(std::string&, const Record&)) {
    std::vector<Record> copies;
    copies.reserve(records.size());
    std::ranges::copy(records, std::back_inserter(copies));
    // Both functions below hold this one copy, so copying the listing copies no records, and they
    // last as long as either function does.
    auto shared = std::make_shared<const std::vector<Record>>(std::move(copies));
    return {static_cast<int>(shared->size()),
            [shared, write](int index) {
                std::string line;
                write(line, (*shared)[index]);
                return line;
            },
            [shared, write](std::string& text, int index) { write(text, (*shared)[index]); }};
}

void write_unit_line(std::string& text, const Unit& unit) {
    text += "unit ";
    write_unit(text, unit);
}

void write_city_line(std::string& text, const City& city) {
    text += "city ";
    write_city(text, city);
}

Listing indexed(std::string_view kind, const auto& table, auto show) {
    // The kind is a view, which outlives this call because the callers pass literals. The table is
    // held by reference, so it must not be a temporary.
    return listing(table, [kind, &table, show](int index) {
        return fmt::format("{} {} {}", kind, index, show(table[index]));
    });
}

} // namespace

std::string tile_line(const ServerState& state, int index) {
    return fmt::format("t {} {}", hex16_text(index), pack_tile(state.tiles[index]));
}

std::string player_line(const ServerState& state, int slot) {
    // Making the whole listing for one line is cheap: it takes the table's size and then formats
    // this slot alone.
    return list_players(state).line(slot);
}

std::string unit_line(const Unit& unit) {
    std::string line;
    write_unit_line(line, unit);
    return line;
}

std::string city_line(const City& city) {
    std::string line;
    write_city_line(line, city);
    return line;
}

std::string delete_unit_line(int unit_id) {
    return fmt::format("delete_unit {}", unit_id);
}

Listing list_game(const ServerState& state) {
    // The index is ignored, as there is one game. It is read when the line is asked for.
    return {1, [&state](int) { return fmt::format("game {}", show_game(state.game)); }};
}

Listing list_packed_tiles(const ServerState& state) {
    return listing(state.tiles, [&state](int index) { return tile_line(state, index); });
}

Listing list_units(const ServerState& state) {
    return walked(state.units, write_unit_line);
}

Listing list_cities(const ServerState& state) {
    return walked(state.cities, write_city_line);
}

Listing list_tiles(const ServerState& state) {
    return indexed("tile", state.tiles, show_tile);
}

Listing list_protos(const ServerState& state) {
    return indexed("proto", state.protos, show_proto);
}

Listing list_races(const ServerState& state) {
    return indexed("race", state.races, show_race);
}

Listing list_terrains(const ServerState& state) {
    return indexed("terrain", state.terrains, show_terrain);
}

Listing list_buildings(const ServerState& state) {
    return indexed("building", state.buildings, show_building);
}

Listing list_techs(const ServerState& state) {
    return indexed("tech", state.techs, show_tech);
}

Listing list_players(const ServerState& state) {
    // The whole table is listed, so free slots get a line too.
    return indexed("player", state.players, show_player_line);
}

} // namespace Vor_Server
