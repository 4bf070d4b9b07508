/*
 * Stores the server's records in the client's state, within fixed limits. Texts and lists that are
 * too long are cut without an error, whereas too many units or cities, or a map of impossible
 * size, are fatal. Tiles go into a table by index; units and cities are kept in stores of their
 * own, and a move passes through replace_unit like any other change.
 */
#include "client/net/record_messages.h"

#include "base/fatal.h"
#include "client/state/terminal_share.h"
#include "data/limits.h"

namespace Vor_Client {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

template <class Sequence>
void cut_to(Sequence& sequence, std::size_t most) {
    // Resizing alone would keep the memory of the long original, so the spare capacity is given
    // back too. The limit counts elements: bytes for a text, entries for a list.
    if (sequence.size() <= most) return;
    sequence.resize(most);
    sequence.shrink_to_fit();
}

// The list is cut first, so that no work goes into texts that are about to be dropped.
void cut_texts(std::vector<std::string>& texts) {
    cut_to(texts, max_shown_lines);
    for (std::string& text : texts) cut_to(text, max_shown_text);
}

} // namespace

void cut_to_shown(Race& race) {
    for (std::string* text : {&race.leader_name, &race.leader_title, &race.civilopedia_entry, &race.adjective,
                              &race.civilization_name, &race.noun})
        cut_to(*text, max_shown_text);
    cut_texts(race.city_name);
    cut_texts(race.hero_name);
}

void cut_to_shown(Proto& proto) {
    cut_to(proto.name, max_shown_text);
    cut_to(proto.civilopedia_entry, max_shown_text);
}

void cut_to_shown(Tech& tech) {
    cut_to(tech.name, max_shown_text);
}

void cut_to_shown(Building& building) {
    cut_to(building.name, max_shown_text);
}

void cut_to_shown(Terrain& terrain) {
    cut_to(terrain.name, max_shown_text);
}

void cut_to_shown(City& city) {
    cut_to(city.name, max_shown_text);
    cut_to(city.building, max_shown_lines);
}

void replace_tile(ClientState& state, int index, const Tile& tile) {
    set_table_entry<&ClientState::tiles>(state, index, tile);
    state.redraw_pending = true;
}

void replace_unit(ClientState& state, const Unit& unit) {
    state.units.store_first(unit);
    // Checked after storing, so exactly max_units may be held and one more is fatal.
    if (state.units.size() > max_units) fatal("the server sent more than {} units", max_units);
}

void replace_city(ClientState& state, City city) {
    cut_to_shown(city);
    state.cities.store_first(std::move(city));
    if (state.cities.size() > max_cities) fatal("the server sent more than {} cities", max_cities);
}

void move_unit(ClientState& state, int id, int x, int y) {
    const Unit* known = state.units.find(id);
    if (!known) return;
    // The change is made on a copy, as `known` points into the store that replace_unit is about to
    // alter.
    Unit moved = *known;
    moved.x = x;
    moved.y = y;
    replace_unit(state, moved);
}

void remove_unit(ClientState& state, int id) {
    show_server_message(state, "deleted unit {}\n", id);
    state.units.remove(id);
}

void set_game(ClientState& state, const Game& game) {
    // Called only for its checks, before the old game is overwritten.
    tile_count(game);
    state.game = game;
}

int tile_count(const Game& game) {
    // Half of w times h: 100x80 gives 4000, and 1x1 rounds down to 0, which is refused. The
    // product is taken in 64 bits, where two ints cannot overflow it. Testing w first keeps two
    // negative sizes from giving a positive count.
    const std::int64_t count = game.w > 0 ? std::int64_t{game.w} * game.h / 2 : 0;
    if (count <= 0) fatal("the server's map of {}x{} is empty", game.w, game.h);
    if (count > max_tiles)
        fatal("the server's map of {}x{} has more than {} tiles", game.w, game.h, max_tiles);
    return static_cast<int>(count);
}

} // namespace Vor_Client
