/*
 * Keeps a fixed number of text rows and a cursor, and draws them with a glyph picture over the
 * screen. Text enters through the client's print_message, goes character by character into the row
 * under the cursor, and is painted later by an overlay. The buffer has console_rows strings at all
 * times, and the drawing and the cursor arithmetic rely on that.
 */
#include "client/ui/console.h"

#include <algorithm>

#include "base/latin1.h"
#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/text.h"
#include "client/ui/status_line.h"
#include "platform/surfaces.h"

namespace Vor_Console {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Render;

namespace {

// Whole glyphs only: a remainder of the width, or of the height above the status bar, stays
// unused.
constexpr int console_cols = screen_size.w / glyph_size.w;
constexpr int console_rows = Vor_Ui::status_bar.y / glyph_size.h;
constexpr int last_glyph = 0x7F;

void console_newline(ConsoleState& console) {
    // Scrolling moves the cursor up one row, and the increment below brings it back: with 30 rows
    // it goes from 29 to 28 to 29, never to 30.
    if (console.cursor_row == console_rows - 1) console_scroll(console);
    ++console.cursor_row;
    console.cursor_col = 0;
}

void console_put_char(ConsoleState& console, char c) {
    if (c == '\n' || c == '\r') return console_newline(console);
    // Stops one column short, so that the cursor mark still has a place after a full row.
    if (is_control(c) || char_code(c) > last_glyph || console.cursor_col == console_cols - 1) return;
    console.buffer[console.cursor_row] += c;
    ++console.cursor_col;
}

void draw_at(const ConsoleState& console, int column, int row, std::string_view text) {
    const Point at = console.area.corner() + Point{column * glyph_size.w, row * glyph_size.h};
    draw_glyph_text(console.target, at, console.font_image, text);
}

} // namespace

ConsoleState new_console(const ClientState& state, Point corner) {
    return {
        .area = rect_at(corner, {console_cols * glyph_size.w, console_rows * glyph_size.h}),
        .font_image = state.console_font,
        .target = state.screen,
        .buffer = std::vector<std::string>(console_rows),
    };
}

void console_print(ConsoleState& console, std::string_view text) {
    for (const char c : text) console_put_char(console, c);
}

void console_scroll(ConsoleState& console) {
    // One row goes and an empty one comes, which keeps the row count.
    console.buffer.erase(console.buffer.begin());
    console.buffer.emplace_back();
    console.cursor_col = 0;
    // The game screen also scrolls on a timer, when the cursor may already be in row 0; it then
    // stays there.
    console.cursor_row = std::max(0, console.cursor_row - 1);
}

// The ink colour belongs to the shared glyph picture, so each change holds for whatever is drawn
// next. White comes last and is the colour in which the next call draws the cursor.
void draw_console(const ConsoleState& console) {
    draw_at(console, console.cursor_col, console.cursor_row, "_");
    set_color(console.font_image, glyph_ink_index, color::red);
    draw_at(console, 0, 0, console.buffer.front());
    set_color(console.font_image, glyph_ink_index, color::white);
    for (int row = 1; row < console_rows; ++row) draw_at(console, 0, row, console.buffer[row]);
}

void open_console(ClientState& state) {
    // Both lambdas below refer to the console inside the state, so it must stay in place as long
    // as they can be called.
    ConsoleState& console = state.console.emplace(new_console(state, {0, 0}));
    state.print_message = [&console](std::string_view text) {
        Vor_Data_Client::print_output(text);
        console_print(console, text);
    };
    add_overlay(state, Vor_Ui::overlay_key::console, [&console] { draw_console(console); });
}

} // namespace Vor_Console
