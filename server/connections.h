// The server's sockets: listening, sending, and letting clients go.
//
// Sending never waits: a line joins its client's backlog, which the end of each tick offers to the socket.
// A client that cannot keep up is dropped, even in the middle of a send. Its slot is then free, and what is
// sent to a free slot, or to a number that is no slot, goes nowhere.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "server/listings.h"
#include "server/state.h"

namespace Vor_Server {

// A failure is fatal.
void open_server_socket(ServerState& state, std::uint16_t port);

// All of these add the line end.
void send_line(ServerState& state, int slot, std::string_view text);
void send_lines(ServerState& state, int slot, const Listing& lines);
void broadcast(ServerState& state, std::string_view text);
void send_table_to_all(ServerState& state, const Listing& lines);

// Gives a client's socket as much of its backlog as it takes now. Answers whether anything is left.
bool send_backlog(ServerState& state, int slot);

// Once a tick, after everything else. Drops the clients whose machines have taken nothing for too long.
void send_backlogs(ServerState& state);

// Once a tick. Drops the clients whose machines have shown no sign of life for longer than the limit; they
// get nothing more.
void drop_silent_clients(ServerState& state, std::chrono::milliseconds limit);

// Why a client is let go, which the console says after its address and slot. A client whose connection ends
// or fails from its side has left.
enum class Parting : std::uint8_t { left, line_too_long, silent, backlog_full, stalled, server_stops };

// Why a connection ended or failed: the system gives up on one whose peer's machine has been silent for the
// limit on silence, and that client was lost, not gone of its own accord.
Parting why_ended(const ServerState& state, int slot);

// Nobody else is told, and the master stays who he is.
void drop_client(ServerState& state, int slot, Parting why);

// Gives each client what waits for it and then its goodbye, to all of them together for no longer than the
// limit; what has not gone by then is lost.
void close_all_sockets(ServerState& state, std::chrono::milliseconds limit);

} // namespace Vor_Server
