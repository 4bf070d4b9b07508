#include "server/connections.h"

#include <algorithm>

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

// A backlog keeps the storage that it needed lately, so that each turn's end finds the room, and the pages,
// that the last one took. Storage of more than this that no line has needed for two turns goes back.
constexpr std::size_t kept_capacity = 64 << 10;
constexpr int kept_storage_ticks = 2 * initial_countdown / tick_ms;

// What a table for all is written into, before it goes to the backlogs: the caches hold it.
constexpr std::size_t table_block_size = 64 << 10;

bool is_connected(const ServerState& state, int slot) {
    const ServerPlayer* player = entry_at(state.players, slot);
    return player && !is_free_slot(*player);
}

// In the order of `Parting`.
constexpr std::string_view parting_words[] = {
    "left",
    "a line too long",
    "silent",
    "the backlog past its limit",
    "nothing taken for ten seconds",
    "the server stopping",
};
static_assert(std::size(parting_words) == static_cast<std::size_t>(Parting::server_stops) + 1);

// Frees the slot and hands over its socket for a last word. Each connection has at most this line and the
// one of its accepting, and the server accepts one a tick, so these lines are bounded with them.
Socket release_slot(ServerState& state, int slot, Parting why) {
    Socket socket = std::exchange(state.players[slot], {}).socket;
    trace("disconnected from : {} (player {}) : {}\n", show_ipaddress(tcp_get_peer_address(socket)), slot,
          parting_words[static_cast<std::size_t>(why)]);
    del_socket(state.socket_set, socket);
    return socket;
}

// The storage grows twice over, as a string's does, but not past what a backlog may hold, and leaves behind
// the bytes that have gone: a client has the server keep no more than the limit and the lines that pass it.
void make_room(Backlog& backlog, std::size_t more) {
    if (backlog.bytes.size() + more <= backlog.bytes.capacity()) return;
    std::string grown;
    grown.reserve(
        std::max(backlog.size() + more, std::min(2 * backlog.bytes.capacity(), max_client_backlog)));
    grown.append(backlog.bytes, backlog.sent);
    backlog.bytes = std::move(grown);
    backlog.sent = 0;
}

// A client that lets more pile up could not take it, and gets no goodbye.
void append_bytes(ServerState& state, int slot, std::string_view bytes) {
    Backlog& backlog = state.players[slot].backlog;
    make_room(backlog, bytes.size());
    backlog.bytes.append(bytes);
    if (backlog.size() > max_client_backlog) release_slot(state, slot, Parting::backlog_full);
}

void append_line(ServerState& state, int slot, std::string_view text) {
    Backlog& backlog = state.players[slot].backlog;
    make_room(backlog, text.size() + line_end.size());
    backlog.bytes.append(text).append(line_end);
    if (backlog.size() > max_client_backlog) release_slot(state, slot, Parting::backlog_full);
}

void append_to_all(ServerState& state, std::string_view bytes) {
    for (int slot = 0; slot < player_slots; ++slot)
        if (is_connected(state, slot)) append_bytes(state, slot, bytes);
}

// The bytes that have gone are cut off once they are half of the text, so that no byte is copied more than
// once over, however slowly the rest goes.
void forget_sent(Backlog& backlog) {
    if (backlog.sent < backlog.bytes.size() / 2 || backlog.sent == 0) return;
    if (backlog.bytes.size() > kept_capacity) backlog.quiet_ticks = 0;
    backlog.bytes.erase(0, backlog.sent);
    backlog.sent = 0;
}

// Once a tick.
void give_back_storage(Backlog& backlog) {
    if (backlog.bytes.capacity() <= kept_capacity || ++backlog.quiet_ticks <= kept_storage_ticks) return;
    if (backlog.size() > 0) return;
    // Assigning an empty string would keep the storage.
    backlog.bytes.clear();
    backlog.bytes.shrink_to_fit();
    backlog.sent = 0;
}

// The whole backlog in one call, of which the socket takes what it has room for: a system call for each line,
// or for each small block, would use up a healthy client's time. False when the connection is gone.
bool offer(const Socket& socket, Backlog& backlog) {
    if (backlog.size() > 0) {
        const std::optional<std::size_t> taken =
            tcp_send_nowait(socket, std::string_view(backlog.bytes).substr(backlog.sent));
        if (!taken) return false;
        backlog.sent += *taken;
    }
    forget_sent(backlog);
    return true;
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

// Each line is written once, into a block that then joins every backlog. A client that the block takes past
// the limit would have passed it at one of the block's lines, and keeps none of them either way.
void send_table_to_all(ServerState& state, const Listing& lines) {
    std::string block;
    block.reserve(table_block_size + max_client_line);
    for (int index = 0; index < lines.count; ++index) {
        if (lines.write) {
            lines.write(block, index);
        } else {
            block += lines.line(index);
        }
        block += line_end;
        if (block.size() < table_block_size) continue;
        append_to_all(state, block);
        block.clear();
    }
    append_to_all(state, block);
}

bool send_backlog(ServerState& state, int slot) {
    if (!is_connected(state, slot)) return false;
    ServerPlayer& player = state.players[slot];
    if (!offer(player.socket, player.backlog)) release_slot(state, slot, Parting::left);
    return player.backlog.size() > 0;
}

void send_backlogs(ServerState& state) {
    for (int slot = 0; slot < player_slots; ++slot) {
        Backlog& backlog = state.players[slot].backlog;
        const std::size_t waiting = backlog.size();
        const bool left = send_backlog(state, slot);
        backlog.stalled_ticks = left && backlog.size() == waiting ? backlog.stalled_ticks + 1 : 0;
        if (backlog.stalled_ticks > max_stalled_ticks) release_slot(state, slot, Parting::stalled);
        give_back_storage(state.players[slot].backlog);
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

// The goodbye follows what was waiting, and only when the socket has taken all of that.
void drop_client(ServerState& state, int slot, Parting why) {
    const bool behind = send_backlog(state, slot);
    if (!is_connected(state, slot)) return;
    const Socket socket = release_slot(state, slot, why);
    if (!behind) tcp_send_nowait(socket, "bye bye\r\n");
}

void close_all_sockets(ServerState& state) {
    for (int slot = 0; slot < player_slots; ++slot) drop_client(state, slot, Parting::server_stops);
    state.server_socket.reset();
    state.socket_set.reset();
}

} // namespace Vor_Server
