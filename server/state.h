// Everything that the server knows.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/grid.h"
#include "data/record_lists.h"
#include "data/records.h"
#include "platform/net.h"
#include "server/busy_time.h"

namespace Vor_Data_Server {

// The tiles that a download has still to send, both ends included.
struct Request {
    int req_start = 0;
    int req_end = 0;
};

// The default is a free slot.
struct ServerPlayer : Vor_Data::Player {
    Vor_Net::Socket socket;
    std::string line_buffer;
    std::optional<Request> request;
    bool turn_done = false;
    BusyTime send_time;   // waiting for its socket
    BusyTime answer_time; // answering its requests, which can be slow however fast it reads
};

inline bool is_free_slot(const ServerPlayer& player) {
    return !player.socket;
}

// Every run fights the same fights.
constexpr unsigned random_seed = 1977;

struct ServerState {
    int w = 0;
    int h = 0;
    std::vector<Vor_Data::Tile> tiles;
    std::vector<Vor_Data::Proto> protos;
    std::vector<Vor_Data::Race> races;
    std::vector<Vor_Data::Terrain> terrains;
    std::vector<Vor_Data::Building> buildings;
    std::vector<Vor_Data::Tech> techs;
    Vor_Data::Game game;
    std::vector<Vor_Data::Unit> units;
    std::vector<Vor_Data::City> cities;
    std::vector<Vor_Data::Sloc> aux_table; // the start locations

    bool started = false;
    int clock = 0; // the milliseconds left in this turn
    int master = -1;
    std::mt19937 random{random_seed};

    std::array<ServerPlayer, Vor_Config::player_slots> players;
    Vor_Net::SocketSet socket_set;
    Vor_Net::Socket server_socket;

    Vor_Base::Size map_size() const { return {w, h}; }
};

// A scenario is only taken if it has a tile for every position, so this is always an index of `tiles`.
inline int tile_index(const ServerState& state, Vor_Base::Point position) {
    return Vor_Data::wrap_tile_index(state.map_size(), position);
}

// A type that the rules do not have can neither move nor fight.
inline const Vor_Data::Proto& proto_of(const ServerState& state, const Vor_Data::Unit& unit) {
    return Vor_Base::entry_or(state.protos, unit.proto, Vor_Data::default_proto);
}

// A copy of the unit or city with this id, if it belongs to the player.
template <class Record>
std::optional<Record> owned_by(int slot, const std::vector<Record>& records, int id) {
    const Record* record = Vor_Data::find_by_id(records, id);
    if (!record || record->owner != slot) return std::nullopt;
    return *record;
}

// A fresh unit can carry one hit.
inline Vor_Data::Unit state_add_unit(ServerState& state, int owner, int proto, Vor_Base::Point position) {
    const Vor_Data::Unit unit{.id = Vor_Data::next_id(state.units),
                              .owner = owner,
                              .proto = proto,
                              .x = position.x,
                              .y = position.y,
                              .rank = 1};
    Vor_Data::store_first(state.units, unit);
    return unit;
}

} // namespace Vor_Data_Server

namespace Vor_Server {
using Vor_Data_Server::ServerState;
}
