// A text in a box at the centre of the screen.
#pragma once

#include <string>
#include <string_view>

#include "client/render/text.h"
#include "client/ui/handlers.h"

namespace Vor_Ui {

// Every box keeps the same margins around its lines.
constexpr Vor_Base::Point box_margin{10, 7};

constexpr int box_height(int lines) {
    return Vor_Render::line_pitch * lines + 2 * box_margin.y;
}

// Where a line of the box's text begins.
constexpr Vor_Base::Point box_line(Vor_Base::Rect box, int line) {
    return box.corner() + box_margin + Vor_Base::Point{0, Vor_Render::line_pitch * line};
}

void draw_text_box(const ClientState& state, std::string_view text);

// Returns at once. The box takes every key until Return, the space bar or a click closes it, which ends
// the loop that is running then.
void message_box(ClientState& state, std::string text);

} // namespace Vor_Ui
