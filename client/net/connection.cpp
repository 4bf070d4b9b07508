#include "client/net/connection.h"

#include "base/fatal.h"
#include "client/net/messages.h"
#include "client/state/terminal_share.h"
#include "data/limits.h"
#include "data/protocol.h"
#include "data/quoted_text.h"

namespace Vor_Client {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Net;

namespace {

constexpr std::string_view lost_server = "disconnect from server !\n";

// What a line holds before its end, CR LF or a line feed alone; of a line still unfinished, what it holds
// before a carriage return at its end, which may begin its end.
std::string_view before_end(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void refuse_past_limit(std::string_view line) {
    if (before_end(line).size() > max_server_line)
        fatal("the server sent a line of more than {} bytes", max_server_line);
}

} // namespace

bool connect_to_server(ClientState& state, const std::string& host, std::uint16_t port) {
    trace("resolving host {} ...\n", quoted_text(host));
    const ResolvedHost resolved = resolve_named_host(host, port);
    if (!resolved.address) {
        trace("server not found!\n");
        warn("cannot resolve the host {}, for port {}: {}", quoted_text(host), port, resolved.failure);
        return false;
    }

    const std::string address = show_ipaddress(*resolved.address);
    trace("connecting to {} ...\n", address);
    OpenedSocket opened = tcp_connect(*resolved.address);
    if (!opened.socket) {
        trace("server not responding !\n");
        warn("cannot connect to {}, port {} ({}): {}", quoted_text(host), port, address, opened.failure);
        return false;
    }
    state.socket = std::move(opened.socket);

    trace("connected .\n");
    set_send_timeout(state.socket, send_timeout);
    state.socket_set = alloc_socket_set(1);
    add_socket(state.socket_set, state.socket);
    state.watcher = start_socket_watcher(state.socket_set);
    return true;
}

// What was left out of the last second is said, after a fatal error too.
void disconnect_from_server(ClientState& state) {
    end_terminal_second(state);
    state.watcher.reset();
    state.socket_set.reset();
    state.socket.reset();
}

// Half a line would run into the next one, so a line that does not go out whole ends the connection.
void send_to_server(const ClientState& state, std::string_view text) {
    const std::string line = std::string(text).append(line_end);
    if (tcp_send_string(state.socket, line) != std::ssize(line)) fatal(lost_server);
}

void receive_from_server(ClientState& state) {
    if (socket_ready(state.socket)) {
        const std::string text = tcp_recv_string(state.socket, read_size);
        if (text.empty()) fatal(lost_server);
        state.pending_input += text;
        // Only a read that brings a line's end can finish a line, so that a long line is looked through once
        // for its end, not once for each read.
        if (text.find('\n') == std::string::npos)
            refuse_past_limit(state.pending_input);
        else
            dispatch_pending_lines(state);
    } else {
        give_up_on_silent_server(state, silent_peer_limit);
    }
    pace_terminal(state, std::chrono::steady_clock::now());
    rearm_socket_watcher(state.watcher);
}

void give_up_on_silent_server(const ClientState& state, std::chrono::milliseconds limit) {
    const std::optional<std::chrono::milliseconds> silence = state.peer_silence(state.socket);
    if (silence && *silence > limit) fatal(lost_server);
}

void dispatch_pending_lines(ClientState& state) {
    while (const std::optional<std::string> line = take_line(state.pending_input)) {
        refuse_past_limit(*line);
        dispatch_server_command(state, *line);
    }
    refuse_past_limit(state.pending_input);
}

} // namespace Vor_Client
