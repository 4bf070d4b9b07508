#include "server/connections.h"

#include "base/fatal.h"
#include "base/tables.h"
#include "base/trace.h"
#include "data/protocol.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;
using namespace Vor_Net;

namespace {

constexpr int socket_set_capacity = 10;

// A long answer goes out in blocks of lines: one system call for each would use up a healthy client's time.
constexpr std::size_t send_block_size = 4096;

bool is_connected(const ServerState& state, int slot) {
    const ServerPlayer* player = entry_at(state.players, slot);
    return player && !is_free_slot(*player);
}

// Frees the slot and hands over its socket for a last word.
Socket release_slot(ServerState& state, int slot) {
    Socket socket = std::exchange(state.players[slot], {}).socket;
    trace("disconnected from : {} (player {})\n", show_ipaddress(tcp_get_peer_address(socket)), slot);
    del_socket(state.socket_set, socket);
    return socket;
}

// A client that cannot keep up gets no goodbye, which would only block again.
void transmit(ServerState& state, int slot, std::string_view bytes) {
    ServerPlayer& player = state.players[slot];
    const auto began = BusyTime::Clock::now();
    const bool sent_all = tcp_send_string(player.socket, bytes) == std::ssize(bytes);
    player.send_time.add(began);
    if (!sent_all || player.send_time.over_limit()) release_slot(state, slot);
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
    if (is_connected(state, slot)) transmit(state, slot, std::string(text).append(line_end));
}

void send_lines(ServerState& state, int slot, const Listing& lines) {
    for (int next = 0; next < lines.count && is_connected(state, slot);) {
        std::string block;
        while (next < lines.count && block.size() < send_block_size)
            block.append(lines.line(next++)).append(line_end);
        transmit(state, slot, block);
    }
}

void broadcast(ServerState& state, std::string_view text) {
    for (int slot = 0; slot < player_slots; ++slot) send_line(state, slot, text);
}

void send_table_to_all(ServerState& state, const Listing& lines) {
    for (int index = 0; index < lines.count; ++index) broadcast(state, lines.line(index));
}

void drop_client(ServerState& state, int slot) {
    if (is_connected(state, slot)) tcp_send_string(release_slot(state, slot), "bye bye\r\n");
}

void close_all_sockets(ServerState& state) {
    for (int slot = 0; slot < player_slots; ++slot) drop_client(state, slot);
    state.server_socket.reset();
    state.socket_set.reset();
}

} // namespace Vor_Server
