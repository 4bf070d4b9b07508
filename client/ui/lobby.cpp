/*
 * Takes the player from the choice of a civilization to the start of the game. choose_race lists
 * the named races in a panel and sends the chosen number to the server. run_lobby draws the
 * players over the title picture and keeps its loop going until the turn state is no longer
 * before_game or the player quits. On the way out it takes down the lobby's own elements and the
 * title picture.
 */
#include "client/ui/lobby.h"

#include <algorithm>

#include "base/tables.h"
#include "client/net/connection.h"
#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/projection.h"
#include "client/state/queries.h"
#include "client/ui/button.h"
#include "client/ui/message_box.h"
#include "client/ui/panel.h"
#include "client/ui/title.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Client;
using namespace Vor_Data;
using namespace Vor_Data_Client;
using namespace Vor_Render;

namespace {

constexpr Point race_panel_corner{200, 100};
constexpr Rect lobby_box = centred_on_screen({300, 170});
constexpr Point start_button_corner = lobby_box.corner() + Point{139, 142};

// Race 0 is nobody's to choose.
constexpr int first_playable_race = 1;

void draw_lobby(const ClientState& state) {
    fill_box(state.screen, lobby_box, color::black, color::paper);
    for (int slot = 0; slot < std::ssize(state.players); ++slot) {
        const Player& player = state.players[slot];
        if (player.id < 0) continue;
        // The slot number picks the line, so an unused slot leaves a gap and the others keep their
        // place.
        const Point left = box_line(lobby_box, slot);
        const Point right{lobby_box.x + lobby_box.w - box_margin.x, left.y};
        const std::string label =
            fmt::format("Player {} ({}) :", slot, race_at(state, player.race).civilization_name);
        draw_text(state.screen, left, state.font, label);
        // A name may take the rest of its line, and runs over neither its label nor the box.
        const int room = right.x - left.x - text_size(state.font, label).w;
        draw_text_right(state.screen, right, state.font, player.name, room);
    }
}

} // namespace

bool choose_race(ClientState& state) {
    show_message(state, "select your civilization ...\n");
    std::vector<std::string> names;
    std::vector<int> races;
    for (int race = 0; race < std::ssize(state.races); ++race) {
        if (state.races[race].civilization_name.empty()) continue;
        names.push_back(state.races[race].civilization_name);
        // Skipped races make panel positions and race numbers differ: with names for races 0, 1
        // and 3, position 2 stands for race 3.
        races.push_back(race);
    }

    const int position = Vor_Panel::choose_from_panel(state, race_panel_corner, names);
    // The panel gives a position even when the loop ended by quitting, so this comes before
    // anything is sent.
    if (state.quit_requested) return false;
    // The position is -1 if nothing was highlighted, and race 0 can be in the list; both end up as
    // race 1.
    const int chosen = std::max(entry_or(races, position, first_playable_race), first_playable_race);
    send_to_server(state, fmt::format("userrace {}\n", chosen));
    return true;
}

bool run_lobby(ClientState& state) {
    // Asked once, so that the button is removed exactly when it was added.
    const bool master = is_master(state);
    if (master)
        add_button(state, start_button_corner, "Start Game", [&state] { send_to_server(state, "start !"); });
    show_message(state, "waiting for incoming connections ...\n");
    send_to_server(state, "player ?");

    // Until the game begins the event is passed on, so that the redraw and the network handler,
    // which have higher keys, see it too.
    const auto start_watch = [&state] {
        return state.turn_state == TurnState::before_game ? reply_not_mine : reply_leave;
    };
    add_overlay(state, overlay_key::lobby, [&state] { draw_lobby(state); });
    add_handler(state, handler_key::lobby_start, on_user_event(start_watch));
    add_handler(state, handler_key::lobby_redraw, on_each_tick([&state] { show_overlays(state); }));
    install_network_handler(state);
    show_overlays(state);

    const TickTimer timer = start_tick_timer(Vor_Config::tick_ms);
    const Reply reply = ui_event_loop(state);

    remove_element(state, overlay_key::lobby, {handler_key::lobby_start, handler_key::lobby_redraw});
    if (master) remove_button(state);
    free_title(state);
    state.race_chosen = true;
    return reply != reply_quit;
}

} // namespace Vor_Ui
