/*
 * Sets up the game screen and keeps it going from timer ticks. Each tick redraws or animates, then
 * does slower jobs whose periods are measured on tick_clock, a count that grows by tick_ms per
 * tick and not a real clock. Keys and clicks go to the input functions, and server messages to the
 * network handler. The start function has to run before the loop, since it sets the clocks and
 * installs the handlers.
 */
#include "client/ui/game_screen.h"

#include "client/net/selection.h"
#include "client/render/frame.h"
#include "client/state/queries.h"
#include "client/ui/console.h"
#include "client/ui/game_input.h"
#include "client/ui/status_line.h"
#include "data/record_lines.h"
#include "platform/video.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Client;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Render;

namespace {

constexpr std::uint32_t tick_step_ms = 200;
constexpr std::uint32_t unit_check_period_ms = 1000;
constexpr std::uint32_t console_scroll_period_ms = 5000;

// Fast on the very edge of the screen, slow in a band inside it.
int edge_scroll_delta(int pointer, int screen_length) {
    constexpr int edge = 8;
    constexpr int band = 32;
    constexpr int fast = 256;
    constexpr int slow = 16;
    // The narrow edge lies inside the band, so it is tested first. For a length of 800, pointer 7
    // gives -256, 8 to 31 give -16, 32 to 768 give 0, 769 to 792 give 16, and 793 gives 256.
    if (pointer < edge) return -fast;
    if (pointer > screen_length - edge) return fast;
    if (pointer < band) return -slow;
    if (pointer > screen_length - band) return slow;
    return 0;
}

// A pointer that is free to leave the window does not scroll.
void scroll_at_edges(ClientState& state) {
    const Point pointer = get_mouse_state().position;
    const Point delta{edge_scroll_delta(pointer.x, screen_width),
                      edge_scroll_delta(pointer.y, screen_height)};
    if (delta != Point{} && grab_input(sdl_grab_query) == sdl_grab_on)
        scroll_view(state, state.view_origin + delta);
}

void pass_on_from_spent_unit(ClientState& state) {
    const Unit* unit = selected_unit(state);
    // Having no selected unit counts like having a spent one.
    if (!unit || !can_move(state, *unit)) select_next_unit(state);
}

bool is_due(const ClientState& state, std::uint32_t period_ms) {
    // True on one tick per period, even if the period is no multiple of the tick. With ticks of 30
    // and a period of 1000, the clock goes from 990 to 1020, and the remainder 20 is below 30. It
    // is also true at clock 0.
    return state.tick_clock % period_ms < tick_ms;
}

void on_screen_tick(ClientState& state) {
    if (state.redraw_pending)
        redraw_frame(state);
    else
        animate_units(state);

    if (state.tick_clock - state.last_step >= tick_step_ms) {
        state.last_step = state.tick_clock;
        scroll_at_edges(state);
    }
    if (is_due(state, unit_check_period_ms)) pass_on_from_spent_unit(state);
    if (is_due(state, console_scroll_period_ms) && state.console) Vor_Console::console_scroll(*state.console);
    // Advanced last, so that all checks of one tick see the same time.
    state.tick_clock += tick_ms;
}

} // namespace

void start_game_screen(ClientState& state) {
    state.countdown = initial_countdown;
    state.tick_clock = 0;
    state.last_step = 0;
    trace_server_text(state, show_unit_list(own_units(state)) + '\n');
    select_next_unit(state);
    // Ticks may arrive from here on, but none is dispatched before the loop runs, and by then the
    // handlers are in place.
    state.tick_timer = start_tick_timer(tick_ms);
    show_countdown_bar(state);
    show_status_line(state);

    // Key and click handlers pass the event on even after acting on it, so handlers further down
    // the list are still asked.
    const auto press = [&state](const auto& key) {
        on_game_key(state, key);
        return reply_not_mine;
    };
    const auto click = [&state](const auto& event) {
        on_mouse_button(state, event);
        return reply_not_mine;
    };
    // Replacing matters for the quit and network handlers, which joining has already installed:
    // adding would stack a second copy.
    replace_handler(state, handler_key::tick, on_each_tick([&state] { on_screen_tick(state); }));
    install_quit_handler(state);
    replace_handler(state, handler_key::game_keys, on_key(press));
    replace_handler(state, handler_key::game_mouse, on_click(click));
    install_network_handler(state);
}

// Every box and panel leaves the loop when it closes.
void run_game_screen(ClientState& state) {
    while (!state.quit_requested) ui_event_loop(state);
}

} // namespace Vor_Ui
