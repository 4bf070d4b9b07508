// The lines that the server sends.
#pragma once

#include <string_view>

#include "client/state/state.h"

namespace Vor_Client {

// Carries out one line, given with its line feed. One that cannot be parsed is reported, and is fatal.
void dispatch_server_command(Vor_Data_Client::ClientState& state, std::string_view line);

} // namespace Vor_Client
