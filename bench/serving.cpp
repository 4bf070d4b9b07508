// The end of a turn with 1,000 units, 100 cities and 8 clients, against only sending the same bytes.
#include <algorithm>

#include "ratio.h"
#include "server/connections.h"
#include "server/turn.h"
#include "tests/support/served_game.h"

namespace {

using namespace Vor_Bench;
using namespace Vor_Config;
using namespace Vor_Test;

// As the server's backlogs go out.
constexpr std::size_t block_size = 4096;

void end_of_turn(benchmark::State& run) {
    ServedGame game;
    std::vector<Peer> peers;
    std::generate_n(std::back_inserter(peers), player_slots, [&] { return game.join(); });

    const auto prepare = [&] {
        game.state.units.clear();
        game.state.cities.clear();
        for (int id = 1; id <= 1000; ++id) game.state.units.push_back({.id = id, .owner = id % player_slots});
        for (int id = 1; id <= 100; ++id)
            game.state.cities.push_back({.id = id, .name = "Town", .shield = id % 20});
        for (Peer& peer : peers) peer.lines();
    };
    const auto end_and_send = [&] {
        Vor_Server::end_of_turn(game.state);
        Vor_Server::send_backlogs(game.state);
    };

    prepare();
    end_and_send();
    std::string bytes;
    for (const std::string& line : peers.front().lines_until("start 1")) bytes.append(line).append("\r\n");
    const auto only_send = [&] {
        for (const auto& player : game.state.players)
            for (std::size_t at = 0; at < bytes.size(); at += block_size)
                Vor_Net::tcp_send_string(player.socket, std::string_view(bytes).substr(at, block_size));
    };
    compare(run, {end_and_send, only_send, 8, prepare});
}
COMPARISON(end_of_turn);

} // namespace
