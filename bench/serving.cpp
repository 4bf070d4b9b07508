// The end of a turn with 8 clients, at the limits of the units and cities and at an eighth of them, against
// only writing the same bytes; and a client's intake of such a turn, against as many lines for one unit and
// one city, and with the widest names, against the same turn with short ones.
#include <algorithm>
#include <string>
#include <thread>
#include <tuple>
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

constexpr std::string_view short_name = "Town";
// Every letter is written as a number between quotes: the widest city line there is.
const std::string widest_name(max_name_length, '\xFF');

void fill(Vor_Data_Server::ServerState& state, World world, std::string_view name = short_name) {
    fill_world(state, world.units, world.cities, name);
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
    std::string bytes;
    const Vor_Data_Server::Backlog& first = game.state.players.front().backlog;
    for (const auto& block : first.blocks) bytes.append(block->bytes.data(), block->used);
    bytes.erase(0, first.sent);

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

// The world as the client knows it after a turn, and the lines of the next turn's end.
struct TurnEnd {
    RecordList<Unit> units;
    RecordList<City> cities;
    std::string all;
    std::string one;
};

TurnEnd turn_end(std::string_view city_name) {
    Vor_Data_Server::ServerState server;
    fill(server, at_the_limits, city_name);
    TurnEnd turn{.units = server.units, .cities = server.cities};
    output_of([&] { Vor_Server::end_of_turn(server); });
    std::tie(turn.all, turn.one) = turn_lines(server);
    return turn;
}

// A client that takes lines as its connection reads them, knowing the world of `known` before each run.
struct Intake {
    explicit Intake(const TurnEnd& world) : known(world) {
        // Its one type of art has no file, so the frame that "start" asks for draws no units.
        client.state.unit_art = {{.name = "none"}};
    }

    void hear(std::string_view text) {
        for (std::size_t at = 0; at < text.size(); at += read_size) client.hear(text.substr(at, read_size));
    }

    void prepare() {
        parked_units.clear();
        parked_cities.clear();
        client.state.units = known.units;
        client.state.cities = known.cities;
    }

    // The lists go aside rather than away, so that freeing them is not timed.
    void forget_the_world() {
        parked_units = std::exchange(client.state.units, {});
        parked_cities = std::exchange(client.state.cities, {});
    }

    const TurnEnd& known;
    const RedirectedOutput quiet{"/dev/null"};
    BareClient client;
    RecordList<Unit> parked_units;
    RecordList<City> parked_cities;
};

// The baseline's client knows nothing.
void client_intake(benchmark::State& run) {
    const TurnEnd turn = turn_end(short_name);
    Intake intake(turn);
    const auto knowing_nothing = [&] {
        intake.forget_the_world();
        intake.hear(turn.one);
    };
    compare(run, {[&] { intake.hear(turn.all); }, knowing_nothing, 1.5, [&] { intake.prepare(); }});
}
COMPARISON(client_intake);

// Each byte of a city's name, escaped at its widest, against each byte of the same turn with short names.
void client_intake_of_the_widest_names(benchmark::State& run) {
    const TurnEnd wide = turn_end(widest_name);
    const TurnEnd plain = turn_end(short_name);
    Intake intake(plain);
    const double bytes_for_each =
        static_cast<double>(wide.all.size()) / static_cast<double>(plain.all.size());
    compare(run, {[&] { intake.hear(wide.all); }, [&] { intake.hear(plain.all); }, 1.5,
                  [&] { intake.prepare(); }, bytes_for_each});
    run.counters["megabytes"] = static_cast<double>(wide.all.size()) / 1e6;
}
COMPARISON(client_intake_of_the_widest_names);

} // namespace
