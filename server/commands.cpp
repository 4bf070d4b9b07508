/*
 * Matches each line from a client against a table of commands and calls the handler with the state
 * and the slot. process_lines empties a slot's buffer line by line until no complete line is left
 * or a handler leaves the player waiting. run_waiting_lines takes up those players again after the
 * costly share is refilled.
 */
#include "server/commands.h"

#include "data/line_table.h"
#include "data/protocol.h"
#include "server/bad_lines.h"
#include "server/build_orders.h"
#include "server/console_share.h"
#include "server/costly_share.h"
#include "server/game_start.h"
#include "server/lobby.h"
#include "server/movement.h"
#include "server/requests.h"
#include "server/save_file.h"

namespace Vor_Server {

using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Server;

namespace {

using Command = LineRule<ServerState&, int>;

constexpr std::string_view parser_name = "parser_server";

// Gives the empty line a rule of its own, so that it is not reported as a bad line.
void blank_line(ServerState& /*state*/, int /*slot*/) {}

// With the listing as a template parameter, each instance is a plain function that fits the table.
template <ListingMaker list>
void data_request(ServerState& state, int slot) {
    // Asked before the listing is made, so that a request that has to wait does not cost that
    // work.
    if (!costly_may_run(state, slot)) return;
    const Listing lines = list(state);
    charge_costly(state, slot, lines.count + 1); // with "request_end"
    answer_request(state, slot, lines);
}

const std::vector<Command>& command_table() {
    // The rules after a handler say how its further arguments are read: build_proto gets an
    // integer as city_id and a quoted text as proto_name.
    static const std::vector<Command> table = {
        {"", blank_line},
        {"start", start_game},
        {"ping", parse_ping},
        {"move", parse_move, integer_argument, quoted_argument},
        {"turn", parse_turn},
        {"player", data_request<list_players>},
        {"username", parse_username, quoted_argument},
        {"userrace", parse_userrace, integer_argument},
        {"say", parse_say, text_argument},
        {"unit", data_request<list_units>},
        {"city", data_request<list_cities>},
        {"tile", data_request<list_tiles>},
        {"tile_packed", parse_tile_packed},
        {"proto", data_request<list_protos>},
        {"race", data_request<list_races>},
        {"terrain", data_request<list_terrains>},
        {"building", data_request<list_buildings>},
        {"tech", data_request<list_techs>},
        {"game", data_request<list_game>},
        {"build_proto", build_proto, integer_argument, quoted_argument},
        {"build_city", build_city, integer_argument, quoted_argument},
        {"build_road", build_road, integer_argument},
        {"save", save_game, quoted_argument},
        {"load", load_game, quoted_argument},
    };
    return table;
}

} // namespace

// A command can end in its sender being dropped, which empties the buffer and so ends the loop. A line that
// waits for the share goes back to the front of the buffer, and the lines behind it stay there.
void process_lines(ServerState& state, int slot) {
    ServerPlayer& player = state.players[slot];
    // Cleared first, or the loop would not run at all for a slot that run_waiting_lines resumes.
    player.waiting = false;
    while (!player.waiting) {
        const std::optional<std::string> line = take_line(player.line_buffer);
        if (!line) return;
        // The order matters: report_bad_line spends from the allowance, so it is asked only about
        // lines that no rule took.
        if (!try_line(parser_name, command_table(), *line, state, slot) && report_bad_line(state, slot))
            report_for(state, slot, unknown_line_text(parser_name, command_table(), *line));
        if (player.waiting) player.line_buffer.insert(0, *line);
    }
}

void run_waiting_lines(ServerState& state) {
    refill_costly_share(state);
    const int first = first_costly_turn(state);
    for (int turn = 0; turn < player_slots; ++turn) {
        // Goes once round all slots from the first in turn: with 4 slots and first at 2, the order
        // is 2, 3, 0, 1.
        const int slot = (first + turn) % player_slots;
        if (state.players[slot].waiting) process_lines(state, slot);
    }
}

} // namespace Vor_Server
