/*
 * Runs the server's tick in the test's own thread, against real loopback connections. ServedGame
 * opens the port and seats guests; order() and tick_for() first wait until the bytes have reached
 * the server's sockets and only then turn one tick, so that the tick finds them. Each Guest keeps
 * a pointer to the game's state and uses it to reach its seat and backlog, so the game must
 * outlive its guests.
 */
#include "tests/support/served_game.h"

#include <algorithm>

#include "base/tables.h"
#include "data/config.h"
#include "data/rules.h"
#include "server/connections.h"
#include "server/server_main.h"
#include "tests/support/bytes.h"
#include "tests/support/sandbox.h"

namespace Vor_Test {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;

void make_small_world(ServerState& state, Size size) {
    state.w = size.w;
    state.h = size.h;
    state.game = {.w = size.w, .h = size.h, .tech = {1}};
    // One tile for every two cells: a size of 10 by 10 gives 50 tiles.
    state.tiles.assign(size.w * size.h / 2, {.terrain = 0x22});
    state.aux_table = {{}, {.x = 2, .y = 2}, {.x = 6, .y = 2}};
    state.terrains.assign(12, {.name = "Flat", .movement_cost = 1});
    state.terrains[terrain_code::hills].movement_cost = 3;
    state.races = {{.civilization_name = "Isle"}};
    state.buildings = {{.name = "Mill"}};
    state.techs = {{.name = "Fire"}};

    // Seven walkers first, so that the indices below exist. Each assignment then replaces a whole
    // record: a field it leaves out takes the record's default, not the walker's value.
    state.protos.assign(7, {.name = "Walker", .movement = 1, .shield_cost = 2});
    state.protos[ship_proto] = {.name = "Ship", .movement = 1, .class_ = sea_class};
    state.protos[bird_proto] = {.name = "Bird", .movement = 1, .class_ = 2};
    state.protos[fighter_proto] = {
        .name = "Fighter", .defense = 2, .attack = 3, .movement = 2, .shield_cost = 1};
}

void fill_world(ServerState& state, int units, int cities, std::string_view city_name) {
    state.units.clear();
    state.cities.clear();
    // Ids start at 1, so slot 1 owns the first unit, and slot 0 gets its first at id player_slots.
    for (int id = 1; id <= units; ++id) state.units.store_first({.id = id, .owner = id % player_slots});
    for (int id = 1; id <= cities; ++id) {
        state.cities.store_first({.id = id,
                                  .x = 20,
                                  .y = 16,
                                  .name = std::string(city_name),
                                  .owner = id % player_slots,
                                  .shield = id % 20});
    }
}

Lines Guest::heard() {
    using namespace std::chrono_literals;
    constexpr std::string_view marker = "that is all";
    // The marker queues behind all that the server has yet to send, so its arrival shows that the
    // rest has come. Server and guest share one thread, so the guest has to read while a backlog
    // remains, or a full connection would never drain.
    Vor_Server::send_line(*state_, slot_, marker);
    while (Vor_Server::send_backlog(*state_, slot_)) receive(40s);
    Lines all = lines_until(marker);
    // If the connection ended before the marker came, there is none to drop.
    if (!all.empty() && all.back() == marker) all.pop_back();
    return all;
}

const Vor_Net::Socket& Guest::seat() const {
    // Static, so that the reference stays valid for a guest without a player.
    static const Vor_Net::Socket no_seat;
    const ServerPlayer* player = entry_at(state_->players, slot_);
    return player ? player->socket : no_seat;
}

// Another process can take a spare port before the server does.
ServedGame::ServedGame() {
    make_small_world(state);
    // error_of() swallows the fatal error of a port already taken, so the loop can try another, up
    // to ten in all. `port` keeps the last one tried.
    output_of([&] {
        for (int tries = 0; tries < 10 && !state.server_socket; ++tries)
            error_of([&] { Vor_Server::open_server_socket(state, port = spare_port()); });
    });
}

Guest ServedGame::join(int receive_buffer) {
    // Looked up before the tick, since accepting the guest takes the seat and it would no longer
    // count as free. With no free seat the slot is -1.
    const ServerPlayer* seat = find_first(state.players, is_free_slot);
    Guest guest(Peer::connect_to(port, receive_buffer), state,
                seat ? static_cast<int>(seat - state.players.data()) : -1);
    tick_when_ready({&state.server_socket});
    return guest;
}

std::string ServedGame::tick() {
    return output_of([&] { Vor_ServerMain::on_timer_event(state); });
}

std::string ServedGame::tick_for(std::initializer_list<const Guest*> guests) {
    std::vector<const Vor_Net::Socket*> seats;
    for (const Guest* guest : guests) seats.push_back(&guest->seat());
    return tick_when_ready(seats);
}

std::string ServedGame::order(const Guest& from, std::string_view line) {
    // Qualified, because the member join() hides the function of that name.
    from.send(Vor_Test::join({line, "\r\n"}));
    return tick_for(from);
}

std::string ServedGame::tick_when_ready(const std::vector<const Vor_Net::Socket*>& sockets) {
    eventually([&] {
        // check_sockets() refreshes the readiness that socket_ready() reports, so it has to come
        // first. It does not wait itself; eventually() does the repeating. If patience runs out,
        // the tick is turned all the same.
        return Vor_Net::check_sockets(state.socket_set, 0) > 0 &&
               std::ranges::all_of(sockets,
                                   [](const auto* socket) { return Vor_Net::socket_ready(*socket); });
    });
    return tick();
}

} // namespace Vor_Test
