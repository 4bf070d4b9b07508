/*
 * Shows the help text, and a menu whose entries run small actions on the client state. The actions
 * draw nothing of the map themselves: they set redraw_pending, and the game screen repaints at a
 * later tick. Quitting is also just a flag, which the event loops test.
 */
#include "client/ui/game_menu.h"

#include <array>

#include "client/ui/download.h"
#include "client/ui/message_box.h"
#include "client/ui/panel.h"

namespace Vor_Ui {

using namespace Vor_Panel;

namespace {

constexpr const char* help_text = "Strandholm Help :\n"
                                  "F1 = help\n"
                                  "F2 = game menu\n"
                                  "F3 = grab mouse on/off\n"
                                  "ENTER = chat\n"
                                  "SPACE = next turn\n"
                                  "arrows/keypad = move current unit\n"
                                  "B = build city\n"
                                  "R = build road\n"
                                  "W = switch to next unit\n"
                                  "ESC = exit program\n";

constexpr Vor_Base::Point menu_corner{200, 50};
// Asked for again over the records already held; the tables are not reset to defaults first.
constexpr std::array resync_kinds = {"player", "unit", "city"};

void resync_map(ClientState& state) {
    for (const std::string_view kind : resync_kinds) {
        // A false means that the player quit while waiting, so the remaining kinds are not
        // requested.
        if (!download_map(state, kind)) return;
    }
    // Reached only after all the kinds have arrived, so one redraw covers them together.
    state.redraw_pending = true;
}

void toggle_fog(ClientState& state) {
    state.fog_toggle = !state.fog_toggle;
    state.redraw_pending = true;
}

} // namespace

void show_help(ClientState& state) {
    message_box(state, help_text);
}

void game_menu(ClientState& state) {
    std::vector<Entry> menu_entries = {
        {"Exit game", [&state] { quit_key(state); }},
        {"Resync with server", [&state] { resync_map(state); }},
        {"Recalc FPS"},
        {"Toggle fog of war On / Off", [&state] { toggle_fog(state); }},
    };
    run_panel(state, build_panel(state, menu_corner, std::move(menu_entries)));
}

void quit_key(ClientState& state) {
    // Takes effect when the running loop next tests the flag, after the present event has been
    // dealt with; each enclosing loop then ends in its turn.
    state.quit_requested = true;
}

} // namespace Vor_Ui
