/*
 * Runs one tick of traffic between the sockets and the game. Lines left waiting go first, then a
 * newcomer is seated and the ready sockets are read into their players' line buffers, which
 * process_lines works through. Downloads and backlogs follow, so that what the tick produced can
 * leave in the same tick. The slot number ties a socket, its player and its allowances together.
 */
#include "server/network_step.h"

#include <algorithm>

#include "base/trace.h"
#include "data/limits.h"
#include "data/protocol.h"
#include "server/bad_lines.h"
#include "server/chat_share.h"
#include "server/commands.h"
#include "server/connections.h"
#include "server/console_share.h"
#include "server/requests.h"

namespace Vor_Server {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;
using namespace Vor_Net;

namespace {

// Rounded down: ticks of 30 ms would give 33 to the second, which is 990 ms.
constexpr int ticks_per_second = 1000 / tick_ms;

ServerPlayer new_player(int slot, Socket socket) {
    return {{.id = slot, .name = "unknow"}, std::move(socket)};
}

// The first to come is the master, and so is whoever takes that slot after him.
void announce_master(ServerState& state, int newcomer) {
    const std::string line = fmt::format("master {}", newcomer);
    // A negative number means that there has been no master yet.
    if (state.master < 0) {
        state.master = newcomer;
        broadcast(state, line);
    } else if (state.master == newcomer) {
        send_line(state, newcomer, line);
    }
}

void seat_client(ServerState& state, int slot, Socket socket) {
    // Goes straight to the socket, because the slot is still free here and send_line would send
    // nothing. The socket also joins the set before it is moved into the player.
    tcp_send_nowait(socket, "welcome to server !\r\n");
    add_socket(state.socket_set, socket);
    state.players[slot] = new_player(slot, std::move(socket));
    // Comes before the broadcast, which reaches the newcomer too, so that a client knows its own
    // number when the player lines arrive.
    send_line(state, slot, fmt::format("userid {}", slot));
    broadcast(state, player_line(state, slot));
    announce_master(state, slot);
}

void read_client(ServerState& state, int slot) {
    ServerPlayer& player = state.players[slot];
    const std::string text = tcp_recv_string(player.socket, read_size);
    player.line_buffer += text;
    process_lines(state, slot);
    // An empty read means that the connection has ended or failed.
    if (text.empty()) {
        // The reason is worked out while the slot still holds the client.
        drop_client(state, slot, why_ended(state, slot));
    } else if (player.line_buffer.size() > max_client_line) {
        drop_client(state, slot, Parting::line_too_long);
    }
}

// The slots' allowances are counted by the second.
void end_tick_of_second(ServerState& state) {
    // The second is counted in ticks, not by the clock, so it stretches when ticks run late.
    if (++state.ticks_of_second < ticks_per_second) return;
    state.ticks_of_second = 0;
    end_bad_line_second(state);
    end_chat_second(state);
    end_console_second(state);
}

} // namespace

void accept_client(ServerState& state) {
    Socket socket = tcp_accept(state.server_socket);
    if (!socket) return trace("sdlNet_TCP_Accept\n");
    const std::string address = show_ipaddress(tcp_get_peer_address(socket));

    const auto slot =
        static_cast<int>(std::ranges::find_if(state.players, is_free_slot) - state.players.begin());
    // With no free slot the search gives the end of the table, which is this number.
    if (slot == player_slots) {
        trace("myaccept : no room for {}\n", address);
        tcp_send_nowait(socket, "server full\r\n");
        return;
    }
    trace("myaccept : {} -> player {}\n", address, slot);
    seat_client(state, slot, std::move(socket));
}

void run_server(ServerState& state, int timeout_ms) {
    // Comes before the reading, so that lines held over from earlier ticks run ahead of new ones.
    run_waiting_lines(state);
    if (check_sockets(state.socket_set, timeout_ms) > 0) {
        if (socket_ready(state.server_socket)) accept_client(state);
        for (int slot = 0; slot < player_slots; ++slot) {
            // A client with lines waiting is not read, so that the system holds the rest of them.
            if (socket_ready(state.players[slot].socket) && !state.players[slot].waiting)
                read_client(state, slot);
        }
    }
    for (int slot = 0; slot < player_slots; ++slot) next_request_chunk(state, slot);
    send_backlogs(state);
    drop_silent_clients(state, silent_peer_limit);
    end_tick_of_second(state);
}

} // namespace Vor_Server
