// The one connection to the server.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/state/state.h"

namespace Vor_Client {

using Vor_Data_Client::ClientState;

// From here on, data from the server shows as network-ready events. False if nobody answers.
bool connect_to_server(ClientState& state, const std::string& host, std::uint16_t port);
// Says first what was left out of the terminal since its last second.
void disconnect_from_server(ClientState& state);

// Adds the line end. Losing the server is fatal, as it is when reading.
void send_to_server(const ClientState& state, std::string_view text);

// The answer to a network-ready event: one read, and every line that it completes, or with nothing to read
// a look at the server's silence; then the end of the terminal's second, if it is due. Losing the server is
// fatal, and so is a line of more than the limit.
void receive_from_server(ClientState& state);

// Fatal once the server has shown no sign of life for longer than the limit.
void give_up_on_silent_server(const ClientState& state, std::chrono::milliseconds limit);

void dispatch_pending_lines(ClientState& state);

} // namespace Vor_Client
