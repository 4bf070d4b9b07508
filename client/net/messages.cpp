/*
 * Turns one line from the server into a change of the client's state. dispatch_server_command
 * tries the line against the rules of message_table, and the rule that fits hands its parsed
 * arguments to a handler. Short handlers stand here, while those for records come from
 * record_messages and cut or check what they store. If no rule fits, the helpers at the end
 * describe the line and the place where reading stopped, and the client ends with a fatal error.
 */
#include "client/net/messages.h"

#include "base/fatal.h"
#include "client/net/record_messages.h"
#include "client/net/selection.h"
#include "client/state/terminal_share.h"
#include "data/line_table.h"
#include "data/packed_tile.h"
#include "data/record_lines.h"

namespace Vor_Client {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;

namespace {

using Message = LineRule<ClientState&>;

void on_welcome(ClientState& state) {
    show_server_message(state, "connected to server\n");
}

void on_bye(ClientState& state) {
    show_server_message(state, "disconnected from server\n");
}

void on_server_full(ClientState& /*state*/) {
    fatal("server full");
}

void on_userid(ClientState& state, int id) {
    show_server_message(state, "identified as player {}\n", id);
    state.my_id = id;
}

void on_master(ClientState& state, int id) {
    trace_server_text(state, fmt::format("master is player {}\n", id));
    state.master_id = id;
}

void on_say(ClientState& state, const std::string& text) {
    show_server_message(state, "{}\n", text);
}

// The selection is cleared before select_next_unit, which goes on from the current unit: otherwise
// the new turn would begin after the last unit of the old one.
void on_start(ClientState& state, int turn) {
    show_server_message(state, "start turn {}\n", turn);
    state.turn_state = TurnState::playing;
    state.countdown = Vor_Config::initial_countdown;
    state.current_unit = no_unit;
    select_next_unit(state);
    state.game.turn = turn;
}

void on_countdown(ClientState& state, int milliseconds) {
    state.countdown = milliseconds;
}

// Serves "pong" as well as "request_end", so either answer marks the request as done.
void on_request_end(ClientState& state) {
    state.request_done = true;
}

// Only sets a flag; nothing is drawn while the line is being handled.
void on_need_redraw(ClientState& state) {
    state.redraw_pending = true;
}

// Takes any arguments, so it fits "tile" with none and "combat" with two. Lines without effect
// still need their rule here, because a line that no rule fits is fatal.
constexpr auto ignore = [](const auto&...) {};

// The tile line allows exactly one blank before each argument.
template <auto parser>
auto after_blank(Parser& in) {
    in.expect(" ");
    return parser(in);
}

// The parsers of a rule stand in the order of the handler's parameters after the state: the three
// integers of "movement" become the id, x and y of move_unit. The table is built on the first call
// and then reused for every line.
const std::vector<Message>& message_table() {
    static const std::vector<Message> table = {
        {"welcome", on_welcome},
        {"bye", on_bye},
        {"server full", on_server_full},
        {"player", set_table_entry<&ClientState::players, Player>, integer_argument, spaced<parse_player>},
        {"userid", on_userid, integer_argument},
        {"master", on_master, integer_argument},
        {"say", on_say, text_argument},
        {"start", on_start, integer_argument},
        {"countdown", on_countdown, integer_argument},
        {"movement", move_unit, integer_argument, integer_argument, integer_argument},
        {"request_end", on_request_end},
        {"need_redraw", on_need_redraw},
        {"pong", on_request_end},
        {"t", replace_tile, after_blank<p_hex16>, after_blank<tile_packed_parser>},
        {"tile", ignore},
        {"proto", set_shown_entry<&ClientState::protos, Proto>, integer_argument, spaced<proto_parser>},
        {"race", set_shown_entry<&ClientState::races, Race>, integer_argument, spaced<race_parser>},
        {"building", set_shown_entry<&ClientState::buildings, Building>, integer_argument,
         spaced<building_parser>},
        {"terrain", set_shown_entry<&ClientState::terrains, Terrain>, integer_argument,
         spaced<terrain_parser>},
        {"tech", set_shown_entry<&ClientState::techs, Tech>, integer_argument, spaced<tech_parser>},
        {"unit", replace_unit, spaced<unit_parser>},
        {"city", replace_city, spaced<city_parser>},
        {"game", set_game, spaced<game_parser>},
        {"combat", ignore, integer_argument, integer_argument},
        {"delete_unit", remove_unit, integer_argument},
    };
    return table;
}

// The line feed has to go first, since the carriage return stands before it: "bye" with CR LF
// gives "bye".
std::string_view without_line_end(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// Enough of a line to know it again, quoted so that none of its bytes reach the terminal as they are. A line
// that is short enough stands whole, and with its end if asked.
std::string shown_line(std::string_view line, bool with_end = false) {
    // The limit counts bytes without the line end. A line of 250 bytes shows its first 100, then
    // "... (250 bytes)".
    constexpr std::size_t shown_bytes = 100;
    const std::string_view text = without_line_end(line);
    if (text.size() <= shown_bytes) return quoted_text(with_end ? line : text);
    return fmt::format("{}... ({} bytes)", quoted_text(text.substr(0, shown_bytes)), text.size());
}

// Without a failure to point at, no rule got as far as its arguments, so the first word is blamed.
std::string why_unread(std::string_view line, const std::optional<ParseFailure>& failure) {
    if (!failure) return "it begins with no word that the client knows";
    // The line feed at the end is the line's only one: what follows it counts as a second line.
    const std::string_view text = without_line_end(line);
    // Columns count from 1 and offsets from 0. For "userid x", a failure in column 8 gives offset
    // 7 and is reported as byte 8, with the "x" quoted. A failure past the text, or on a second
    // line, is held to offset 8 and reported as byte 9, the line's end.
    const std::size_t at =
        failure->line == 1 ? std::min<std::size_t>(failure->column - 1, text.size()) : text.size();
    const std::string found = at < text.size() ? quoted_text(text.substr(at, 1)) : "the line's end";
    return fmt::format("at byte {}, {} where the client expects {}", at + 1, found, failure->expected);
}

} // namespace

void dispatch_server_command(ClientState& state, std::string_view line) {
    constexpr std::string_view source = "parser_client";
    if (try_line(source, message_table(), line, state)) return;
    // Both reports must come before the fatal error, which throws. The trace shows a short line
    // with its end, the warning without.
    trace("{}", unknown_line_shown(source, message_table(), shown_line(line, true)));
    warn("the server's line {} cannot be read: {}", shown_line(line),
         why_unread(line, furthest_failure(source, message_table(), line, state)));
    fatal("bye bye :-(");
}

} // namespace Vor_Client
