// The end of a turn with 1,000 units, 100 cities and 8 clients, against only sending the same lines.
#include <algorithm>

#include "ratio.h"
#include "server/turn.h"
#include "tests/support/served_game.h"

namespace {

using namespace Vor_Bench;
using namespace Vor_Config;
using namespace Vor_Test;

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
        // Turn after turn without a pause would count as keeping the server busy.
        for (auto& player : game.state.players) player.send_time = {};
    };

    prepare();
    Vor_Server::end_of_turn(game.state);
    Lines lines = peers.front().lines_until("start 1");
    for (std::string& line : lines) line += "\r\n";
    const auto only_send = [&] {
        for (const std::string& line : lines)
            for (const auto& player : game.state.players) Vor_Net::tcp_send_string(player.socket, line);
    };
    compare(run, {[&] { Vor_Server::end_of_turn(game.state); }, only_send, 2, prepare});
}
COMPARISON(end_of_turn);

} // namespace
