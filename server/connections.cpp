#include "server/connections.h"

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

#include "base/fatal.h"
#include "base/tables.h"
#include "base/trace.h"
#include "data/limits.h"
#include "data/protocol.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;
using namespace Vor_Net;

namespace {

constexpr int socket_set_capacity = 10;

bool is_connected(const ServerState& state, int slot) {
    const ServerPlayer* player = entry_at(state.players, slot);
    return player && !is_free_slot(*player);
}

// In the order of `Parting`.
constexpr auto parting_words = std::to_array<std::string_view>({
    "left",
    "a line too long",
    "silent",
    "the backlog past its limit",
    "nothing taken for ten seconds",
    "the server stopping",
});
static_assert(parting_words.size() == static_cast<std::size_t>(Parting::server_stops) + 1);

// Frees the slot and hands over its socket for a last word. Each connection has at most this line and the
// one of its accepting, and the server accepts one a tick, so these lines are bounded with them.
Socket release_slot(ServerState& state, int slot, Parting why) {
    Socket socket = std::exchange(state.players[slot], {}).socket;
    trace("disconnected from : {} (player {}) : {}\n", show_ipaddress(tcp_get_peer_address(socket)), slot,
          parting_words[static_cast<std::size_t>(why)]);
    del_socket(state.socket_set, socket);
    return socket;
}

// Copies what fits of the bytes to the end of the block, and gives back the rest.
std::string_view fill(BacklogBlock& block, std::string_view bytes) {
    const std::size_t part = std::min(bytes.size(), backlog_block_size - block.used);
    std::ranges::copy(bytes.substr(0, part), block.bytes.begin() + static_cast<std::ptrdiff_t>(block.used));
    block.used += part;
    return bytes.substr(part);
}

// Into its last block while that is the backlog's own and has room, and on into new blocks of its own.
void add_own_bytes(Backlog& backlog, std::string_view bytes) {
    backlog.owed += bytes.size();
    while (!bytes.empty()) {
        if (backlog.blocks.empty() || backlog.blocks.back().use_count() > 1 ||
            backlog.blocks.back()->used == backlog_block_size)
            backlog.blocks.push_back(std::make_shared_for_overwrite<BacklogBlock>());
        bytes = fill(*backlog.blocks.back(), bytes);
    }
}

// A client that lets more pile up could not take it, and gets no goodbye.
void check_limit(ServerState& state, int slot) {
    if (state.players[slot].backlog.storage() > max_client_backlog)
        release_slot(state, slot, Parting::backlog_full);
}

void append_line(ServerState& state, int slot, std::string_view text) {
    Backlog& backlog = state.players[slot].backlog;
    add_own_bytes(backlog, text);
    add_own_bytes(backlog, line_end);
    check_limit(state, slot);
}

void append_to_all(ServerState& state, const std::shared_ptr<BacklogBlock>& block) {
    for (int slot = 0; slot < player_slots; ++slot) {
        if (!is_connected(state, slot)) continue;
        Backlog& backlog = state.players[slot].backlog;
        backlog.blocks.push_back(block);
        backlog.owed += block->used;
        check_limit(state, slot);
    }
}

// As much of the backlog as the socket takes now, a block at a time: a system call for each line would use
// up a healthy client's time. False when the connection is gone.
bool offer(const Socket& socket, Backlog& backlog) {
    while (!backlog.blocks.empty()) {
        const BacklogBlock& first = *backlog.blocks.front();
        const std::string_view waiting(first.bytes.data() + backlog.sent, first.used - backlog.sent);
        const std::optional<std::size_t> taken = tcp_send_nowait(socket, waiting);
        if (!taken) return false;
        backlog.sent += *taken;
        backlog.owed -= *taken;
        if (*taken < waiting.size()) return true;
        backlog.blocks.pop_front();
        backlog.sent = 0;
    }
    return true;
}

// A tick in which the socket took nothing and the peer's machine acknowledged nothing counts towards the
// stall, while the backlog waits or the system holds bytes that it cannot send. Those that it has sent and
// waits to hear of are not counted: a living machine answers them, and one out of reach is silent.
void count_stall(ServerPlayer& player, std::size_t handed, bool left) {
    Backlog& backlog = player.backlog;
    const SendQueue queue = tcp_send_queue(player.socket);
    const bool taken = handed > 0 || backlog.unacknowledged > queue.unacknowledged;
    const bool owed = left || queue.unsent > 0;
    backlog.stalled_ticks = owed && !taken ? backlog.stalled_ticks + 1 : 0;
    backlog.unacknowledged = queue.unacknowledged;
}

// A machine that has answered since the stall began is there, and takes nothing. One that has not is out of
// reach: the limit on silence is for it, unless lines pile up in the backlog meanwhile.
bool stalled_past_limit(const ServerState& state, int slot, bool left) {
    const Backlog& backlog = state.players[slot].backlog;
    if (backlog.stalled_ticks <= max_stalled_ticks) return false;
    if (left) return true;
    const std::optional<std::chrono::milliseconds> silence = state.peer_silence(state.players[slot].socket);
    return !silence || *silence < std::chrono::milliseconds(backlog.stalled_ticks * tick_ms);
}

} // namespace

void open_server_socket(ServerState& state, std::uint16_t port) {
    state.socket_set = alloc_socket_set(socket_set_capacity);
    const std::optional<IPaddress> address = resolve_host(nullptr, port);
    if (!address) fatal("cannot resolve the address to listen on");
    trace("server addr = {}\n", show_ipaddress(*address));

    state.server_socket = tcp_open(*address);
    if (!state.server_socket) fatal("sdlNet_TCP_Open");
    add_socket(state.socket_set, state.server_socket);
}

void send_line(ServerState& state, int slot, std::string_view text) {
    if (is_connected(state, slot)) append_line(state, slot, text);
}

void send_lines(ServerState& state, int slot, const Listing& lines) {
    for (int next = 0; next < lines.count && is_connected(state, slot); ++next)
        append_line(state, slot, lines.line(next));
}

void broadcast(ServerState& state, std::string_view text) {
    for (int slot = 0; slot < player_slots; ++slot) send_line(state, slot, text);
}

// Each line is written once, into blocks that every backlog then shares, whatever it already holds. A client
// that a block takes past the limit would have passed it at one of the block's lines, and keeps none of them
// either way.
void send_table_to_all(ServerState& state, const Listing& lines) {
    std::string line;
    auto block = std::make_shared_for_overwrite<BacklogBlock>();
    for (int index = 0; index < lines.count; ++index) {
        line.clear();
        if (lines.write) {
            lines.write(line, index);
        } else {
            line = lines.line(index);
        }
        line += line_end;
        for (std::string_view rest = line; !rest.empty();) {
            rest = fill(*block, rest);
            if (block->used < backlog_block_size) continue;
            append_to_all(state, block);
            block = std::make_shared_for_overwrite<BacklogBlock>();
        }
    }
    if (block->used > 0) append_to_all(state, block);
}

bool send_backlog(ServerState& state, int slot) {
    if (!is_connected(state, slot)) return false;
    ServerPlayer& player = state.players[slot];
    if (!offer(player.socket, player.backlog)) release_slot(state, slot, why_ended(state, slot));
    return player.backlog.size() > 0;
}

void send_backlogs(ServerState& state) {
    for (int slot = 0; slot < player_slots; ++slot) {
        const std::size_t waiting = state.players[slot].backlog.size();
        const bool left = send_backlog(state, slot);
        if (!is_connected(state, slot)) continue;
        count_stall(state.players[slot], waiting - state.players[slot].backlog.size(), left);
        if (stalled_past_limit(state, slot, left)) release_slot(state, slot, Parting::stalled);
    }
}

void drop_silent_clients(ServerState& state, std::chrono::milliseconds limit) {
    for (int slot = 0; slot < player_slots; ++slot) {
        if (!is_connected(state, slot)) continue;
        const std::optional<std::chrono::milliseconds> silence =
            state.peer_silence(state.players[slot].socket);
        if (silence && *silence > limit) release_slot(state, slot, Parting::silent);
    }
}

Parting why_ended(const ServerState& state, int slot) {
    const std::optional<std::chrono::milliseconds> silence = state.peer_silence(state.players[slot].socket);
    return silence && *silence >= silent_peer_limit ? Parting::silent : Parting::left;
}

// The goodbye follows what was waiting, and only when the socket has taken all of that.
void drop_client(ServerState& state, int slot, Parting why) {
    const bool behind = send_backlog(state, slot);
    if (!is_connected(state, slot)) return;
    const Socket socket = release_slot(state, slot, why);
    if (!behind) tcp_send_nowait(socket, "bye bye\r\n");
    tcp_discard_input(socket, max_discarded_input);
}

// The goodbye joins the backlogs, so that it goes only after all that waited, and the backlogs go out side
// by side, so that the limit holds however many clients read nothing.
void close_all_sockets(ServerState& state, std::chrono::milliseconds limit) {
    broadcast(state, "bye bye");
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        bool any_left = false;
        for (int slot = 0; slot < player_slots; ++slot) any_left = send_backlog(state, slot) || any_left;
        if (!any_left || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(goodbye_nap);
    }
    for (int slot = 0; slot < player_slots; ++slot) {
        if (is_connected(state, slot))
            tcp_discard_input(release_slot(state, slot, Parting::server_stops), max_discarded_input);
    }
    state.server_socket.reset();
    state.socket_set.reset();
}

} // namespace Vor_Server
