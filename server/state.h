// Everything that the server knows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/limits.h"
#include "data/record_lists.h"
#include "data/records.h"
#include "platform/net.h"
#include "server/allowance.h"

namespace Vor_Data_Server {

// The tiles that a download has still to send, both ends included.
struct Request {
    int req_start = 0;
    int req_end = 0;
};

// A run of bytes that waits for sockets, made with `std::make_shared_for_overwrite`, which leaves the bytes
// unwritten. The blocks of a table for all are shared by every backlog.
struct BacklogBlock {
    // What its allocation and its sharing cost beside it, at most.
    static constexpr std::size_t overhead = 64;

    std::array<char, Vor_Config::backlog_block_size> bytes;
    std::size_t used = 0;
};

// The bytes that wait for a client's socket, oldest first, in blocks that are full but for the last ones of a
// table or a tick. Those of the first block before `sent` have gone already; a block goes back as soon as
// all of it has gone, so that nothing is copied to make room.
struct Backlog {
    std::deque<std::shared_ptr<BacklogBlock>> blocks;
    std::size_t sent = 0;
    std::size_t owed = 0;           // the bytes that have still to go
    int stalled_ticks = 0;          // in a row, with something owed and nothing taken by the machine
    std::size_t unacknowledged = 0; // of what the socket took, as the system told at the end of the last tick

    std::size_t size() const { return owed; }
    // What it keeps, each block that it shares counted whole, with what the block's allocation adds.
    std::size_t storage() const { return blocks.size() * (sizeof(BacklogBlock) + BacklogBlock::overhead); }
};

// The default is a free slot.
struct ServerPlayer : Vor_Data::Player {
    Vor_Net::Socket socket;
    std::string line_buffer;
    std::optional<Request> request;
    bool turn_done = false;
    bool waiting = false; // its buffer begins with a costly command that waits for the share
    Backlog backlog;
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
    Vor_Data::RecordList<Vor_Data::Unit> units;
    Vor_Data::RecordList<Vor_Data::City> cities;
    std::vector<Vor_Data::Sloc> aux_table; // the start locations

    bool started = false;
    int clock = 0; // the milliseconds left in this turn
    int master = -1;
    std::mt19937 random{random_seed};

    // The costly commands' share of lines, for all clients together and refilled each tick, and the slot that
    // used it last.
    Vor_Server::Allowance costly{{Vor_Config::costly_lines_per_tick, Vor_Config::max_costly_lines,
                                  Vor_Server::Admission::while_any_left}};
    int costly_last = Vor_Config::player_slots - 1;

    // Refilled each second. The lines of a slot that are no command, as reported on the console.
    Vor_Server::SlotAllowances bad_lines{
        {Vor_Config::max_reported_lines, Vor_Config::max_reported_lines, Vor_Server::Admission::if_all_fits}};
    // The bytes that the lines of a slot have the server write on its console.
    Vor_Server::SlotAllowances console{{Vor_Config::console_bytes_per_second, Vor_Config::max_console_bytes,
                                        Vor_Server::Admission::if_all_fits}};
    // The bytes that every player is sent on a slot's word.
    Vor_Server::SlotAllowances to_all{{Vor_Config::to_all_bytes_per_second, Vor_Config::max_to_all_bytes,
                                       Vor_Server::Admission::while_any_left}};
    int ticks_of_second = 0;
    std::array<std::set<std::string>, Vor_Config::player_slots> saved_names;

    std::array<ServerPlayer, Vor_Config::player_slots> players;
    Vor_Net::SocketSet socket_set;
    Vor_Net::Socket server_socket;
    Vor_Net::PeerSilence peer_silence = Vor_Net::tcp_peer_silence;

    Vor_Base::Size map_size() const { return {w, h}; }
};

} // namespace Vor_Data_Server

namespace Vor_Server {
using Vor_Data_Server::ServerState;
}
