// The end of a turn with 8 clients, at the limits of the units and cities and at an eighth of them, against
// only writing the same bytes; and a client's intake of such a turn, against as many lines for one unit and
// one city.
#include <algorithm>
#include <thread>
#include <utility>

#include "data/protocol.h"
#include "ratio.h"
#include "server/connections.h"
#include "server/listings.h"
#include "server/turn.h"
#include "tests/support/bare_client.h"
#include "tests/support/sandbox.h"
#include "tests/support/served_game.h"

namespace {

using namespace std::chrono_literals;
using namespace Vor_Bench;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Test;

// As the system's own copy of a file goes.
constexpr std::size_t block_size = 64 << 10;

struct World {
    int units;
    int cities;
};

constexpr World at_the_limits{static_cast<int>(max_units), static_cast<int>(max_cities)};
constexpr World an_eighth{at_the_limits.units / 8, at_the_limits.cities / 8};

// A quarter of the cities finish a unit this turn, while there is room. The units stand on one tile and the
// cities on another, far from it, so that a frame of the client's draws one unit and no city.
void fill(Vor_Data_Server::ServerState& state, World world) {
    state.units.clear();
    state.cities.clear();
    for (int id = 1; id <= world.units; ++id) state.units.store_first({.id = id, .owner = id % player_slots});
    for (int id = 1; id <= world.cities; ++id) {
        state.cities.store_first(
            {.id = id, .x = 20, .y = 16, .name = "Town", .owner = id % player_slots, .shield = id % 20});
    }
}

// Each peer takes what arrives as fast as it comes, on a thread of its own, until the threads are gone.
std::vector<std::jthread> drain(std::vector<Peer>& peers) {
    std::vector<std::jthread> readers;
    readers.reserve(peers.size());
    for (Peer& peer : peers) {
        readers.emplace_back([&peer](const std::stop_token& stop) {
            while (!stop.stop_requested()) peer.lines(10ms);
        });
    }
    return readers;
}

void end_of_turn(benchmark::State& run, World world) {
    ServedGame game;
    std::vector<Peer> peers;
    std::generate_n(std::back_inserter(peers), player_slots, [&] { return game.join(); });

    const auto prepare = [&] { fill(game.state, world); };
    prepare();
    Vor_Server::end_of_turn(game.state);
    const Vor_Data_Server::Backlog& first = game.state.players.front().backlog;
    const std::string bytes = first.bytes.substr(first.sent);

    const std::vector<std::jthread> readers = drain(peers);
    const auto send_all = [&] {
        for (int slot = 0; slot < player_slots; ++slot) {
            while (Vor_Server::send_backlog(game.state, slot)) {
            }
        }
    };
    send_all();
    const auto end_and_send = [&] {
        Vor_Server::end_of_turn(game.state);
        send_all();
    };
    const auto only_send = [&] {
        for (const auto& player : game.state.players)
            for (std::size_t at = 0; at < bytes.size(); at += block_size)
                Vor_Net::tcp_send_string(player.socket, std::string_view(bytes).substr(at, block_size));
    };
    compare(run, {end_and_send, only_send, 2, prepare});
}

void end_of_turn_at_the_limits(benchmark::State& run) {
    end_of_turn(run, at_the_limits);
}
COMPARISON(end_of_turn_at_the_limits);

void end_of_turn_with_an_eighth(benchmark::State& run) {
    end_of_turn(run, an_eighth);
}
COMPARISON(end_of_turn_with_an_eighth);

// The lines of the units and cities as a turn at the limits ends, and as many that name only one of each.
std::pair<std::string, std::string> turn_lines(const Vor_Data_Server::ServerState& state) {
    std::string all;
    std::string one;
    const auto add = [](std::string& text, const std::string& line) { text.append(line).append("\r\n"); };
    const auto as_the_first = [](auto record) {
        record.id = 1;
        return record;
    };
    for (const Unit& unit : state.units) {
        add(all, Vor_Server::unit_line(unit));
        add(one, Vor_Server::unit_line(as_the_first(unit)));
    }
    for (const City& city : state.cities) {
        add(all, Vor_Server::city_line(city));
        add(one, Vor_Server::city_line(as_the_first(city)));
    }
    add(all, "start 1");
    add(one, "start 1");
    return {all, one};
}

// The client already knows the world, as it does after a turn. The baseline's knows nothing.
void client_intake(benchmark::State& run) {
    Vor_Data_Server::ServerState server;
    fill(server, at_the_limits);
    const RecordList<Unit> known_units = server.units;
    const RecordList<City> known_cities = server.cities;
    output_of([&] { Vor_Server::end_of_turn(server); });
    const auto [all, one] = turn_lines(server);

    const RedirectedOutput quiet("/dev/null");
    BareClient client;
    // Its one type of art has no file, so the frame that "start" asks for draws no units.
    client.state.unit_art = {{.name = "none"}};
    // As the client's connection reads them.
    const auto hear = [&](std::string_view text) {
        for (std::size_t at = 0; at < text.size(); at += read_size) client.hear(text.substr(at, read_size));
    };
    RecordList<Unit> parked_units;
    RecordList<City> parked_cities;
    const auto prepare = [&] {
        parked_units.clear();
        parked_cities.clear();
        client.state.units = known_units;
        client.state.cities = known_cities;
    };
    const auto knowing_nothing = [&] {
        parked_units = std::exchange(client.state.units, {});
        parked_cities = std::exchange(client.state.cities, {});
        hear(one);
    };
    compare(run, {[&] { hear(all); }, knowing_nothing, 1.5, prepare});
}
COMPARISON(client_intake);

} // namespace
