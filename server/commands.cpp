#include "server/commands.h"

#include "data/line_table.h"
#include "data/protocol.h"
#include "server/build_orders.h"
#include "server/game_start.h"
#include "server/lobby.h"
#include "server/movement.h"
#include "server/requests.h"
#include "server/save_file.h"

namespace Vor_Server {

using namespace Vor_Data;

namespace {

using Command = LineRule<ServerState&, int>;

void blank_line(ServerState& /*state*/, int /*slot*/) {}

template <ListingMaker list>
void data_request(ServerState& state, int slot) {
    answer_request(state, slot, list(state));
}

const std::vector<Command>& command_table() {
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

// A command can end in its sender being dropped, which empties the buffer and so ends the loop.
void process_lines(ServerState& state, int slot) {
    while (const std::optional<std::string> line = take_line(state.players[slot].line_buffer))
        run_line("parser_server", command_table(), *line, state, slot);
}

} // namespace Vor_Server
