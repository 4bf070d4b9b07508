// Answers to a client's requests for the game's records. Anybody may ask for anything.
#pragma once

#include <cstddef>

#include "server/listings.h"
#include "server/state.h"

namespace Vor_Server {

// The lines and "request_end", at once. A client that asks without end is dropped instead.
void answer_request(ServerState& state, int slot, const Listing& lines);

// The bytes that answer_request sends for these lines, line ends and "request_end" included.
std::size_t answer_size(const Listing& lines);

// Starts the map's download, or starts it over. It goes out with next_request_chunk, a little each tick.
void parse_tile_packed(ServerState& state, int slot);
void next_request_chunk(ServerState& state, int slot);

} // namespace Vor_Server
