/*
 * Shows a text in a centred box, sized to its widest line and its number of lines. message_box
 * puts the box into the lists of overlays and handlers and leaves the loop to its caller; closing
 * takes the entries out again under the same keys. draw_text_box can also be used alone, by a box
 * that closes in its own way.
 */
#include "client/ui/message_box.h"

#include <algorithm>

#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/projection.h"
#include "client/ui/key_text.h"
#include "data/limits.h"

namespace Vor_Ui {

using namespace Vor_Base;
using namespace Vor_Render;

namespace {

// A line feed at the very end adds no line.
std::vector<std::string_view> lines_of(std::string_view text) {
    // Lines past the limit are dropped. The views point into the caller's text, which must outlive
    // them.
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < Vor_Config::max_shown_lines) {
        lines.push_back(text.substr(0, text.find('\n')));
        // The last line may have no line feed, and the min then keeps the prefix within the text:
        // for the final "b" of "a\nb" it removes 1 character, not 2.
        text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

Reply close_message_box(ClientState& state) {
    remove_element(state, overlay_key::message_box, {handler_key::message_keys, handler_key::message_click});
    return reply_leave;
}

} // namespace

void draw_text_box(const ClientState& state, std::string_view text) {
    const std::vector<std::string_view> lines = lines_of(text);
    int widest = 0;
    for (const std::string_view line : lines) widest = std::max(widest, text_size(state.font, line).w);

    // An empty text gives no lines, and so a box of margins alone, 20 by 14.
    const Rect box =
        centred_on_screen({widest + 2 * box_margin.x, box_height(static_cast<int>(lines.size()))});
    fill_box(state.screen, box, color::black, color::paper);
    for (int row = 0; const std::string_view line : lines)
        draw_text(state.screen, box_line(box, row++), state.font, line);
}

void message_box(ClientState& state, std::string text) {
    const auto press = [&state](const FFI_SDL::SDL_keysym& key) {
        const char16_t character = key_character(key);
        return character == u'\r' || character == u' ' ? close_message_box(state) : reply_handled;
    };
    const auto click = [&state](const auto& /*anywhere*/) { return close_message_box(state); };

    // The overlay owns the text, since it is still drawn after this call has returned.
    add_overlay(state, overlay_key::message_box,
                [&state, text = std::move(text)] { draw_text_box(state, text); });
    add_handler(state, handler_key::message_keys, on_key(press));
    add_handler(state, handler_key::message_click, on_click(click));
}

} // namespace Vor_Ui
