/*
 * Answers a request whole, or sends the packed map in chunks: parse_tile_packed only notes the
 * range, and next_request_chunk moves its start on each time until the range is used up.
 */
#include "server/requests.h"

#include <algorithm>

#include "data/protocol.h"
#include "server/connections.h"

namespace Vor_Server {

using namespace Vor_Data_Server;

namespace {

constexpr int tiles_per_tick = 100;
constexpr std::string_view request_end = "request_end";

} // namespace

void answer_request(ServerState& state, int slot, const Listing& lines) {
    send_lines(state, slot, lines);
    send_line(state, slot, request_end);
}

std::size_t answer_size(const Listing& lines) {
    std::size_t size = request_end.size() + Vor_Data::line_end.size();
    for (int index = 0; index < lines.count; ++index)
        size += lines.line(index).size() + Vor_Data::line_end.size();
    return size;
}

void parse_tile_packed(ServerState& state, int slot) {
    state.players[slot].request = Request{0, static_cast<int>(state.tiles.size()) - 1};
}

void next_request_chunk(ServerState& state, int slot) {
    std::optional<Request>& request = state.players[slot].request;
    if (!request) return;

    const int first = request->req_start;
    // The end is the last tile itself, hence the 1: 250 tiles end at 249 and go out as 100, 100
    // and 249 - 200 + 1 = 50.
    const int count = std::min(tiles_per_tick, request->req_end - first + 1);
    request->req_start += count;
    const bool finished = request->req_start > request->req_end;
    // Settled before anything is sent, since a send can drop the client. From here on only the
    // copied numbers are used.
    if (finished) request.reset();

    send_lines(state, slot, {count, [&](int offset) { return tile_line(state, first + offset); }});
    if (finished) send_line(state, slot, request_end);
}

} // namespace Vor_Server
