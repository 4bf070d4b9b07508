/*
 * Draws the status line and the countdown bar as two overlays. Each reads the client state afresh
 * when it is drawn, so neither has to be told of a change, but the state must outlive the
 * overlays, which hold a reference to it.
 */
#include "client/ui/status_line.h"

#include <algorithm>

#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/text.h"
#include "client/state/queries.h"
#include "data/record_lines.h"

namespace Vor_Ui {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Render;

namespace {

constexpr Point status_margin{10, 9};
constexpr Rect countdown_box{904, 20, 100, 20};

int glyph_text_width(std::string_view text) {
    // Glyphs are all equally wide, so the width follows from the number of bytes.
    return glyph_size.w * static_cast<int>(text.size());
}

void draw_status_line(const ClientState& state) {
    const auto write = [&](int x, std::string_view text) {
        draw_glyph_text(state.screen, {x, status_bar.y + status_margin.y}, state.console_font, text);
    };
    fill_rect(state.screen, status_bar, color::black);
    // A frame time of 0 would divide by zero; 16 ms shows as 62.
    write(status_margin.x,
          fmt::format("hello ! press F1 for help. fps = {}", 1000 / std::max(state.frame_time, 1)));

    const std::string turn = fmt::format("turn {}", state.game.turn);
    write(screen_centre.x - glyph_text_width(turn) / 2, turn);

    if (const Unit* unit = selected_unit(state)) {
        const std::string record = show_unit(*unit);
        write(status_bar.w - status_margin.x - glyph_text_width(record), record);
    }
}

// The bar grows by a pixel for each percent of the turn that is gone.
void draw_countdown_bar(const ClientState& state) {
    constexpr int turn_length = initial_countdown;
    constexpr Rect inside{countdown_box.x + 1, countdown_box.y + 1, countdown_box.w - 2, countdown_box.h - 2};
    // The clamp keeps a countdown outside the turn from giving less than 0 or more than 100.
    const int percent_left = 100 * std::clamp(state.countdown, 0, turn_length) / turn_length;
    fill_box(state.screen, countdown_box, color::black, color::paper);
    // The inside is 98 wide, so with a quarter of the turn left the bar has 73 pixels; a full turn
    // left gives -2, which becomes 0.
    fill_rect(state.screen, rect_at(inside.corner(), {std::max(inside.w - percent_left, 0), inside.h}),
              color::teal);
}

} // namespace

void show_status_line(ClientState& state) {
    add_overlay(state, overlay_key::status_line, [&state] { draw_status_line(state); });
}

void show_countdown_bar(ClientState& state) {
    add_overlay(state, overlay_key::countdown_bar, [&state] { draw_countdown_bar(state); });
}

} // namespace Vor_Ui
