/*
 * Asks for one line of text in a box of fixed size. prompt_box installs the box and returns; keys
 * then edit the text, ticks make the cursor blink, and Return hands the text to the callback.
 * input_box wraps this in a loop and a timer of its own and turns the callback into a return
 * value.
 */
#include "client/ui/prompt_box.h"

#include <memory>

#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/projection.h"
#include "client/ui/key_text.h"
#include "client/ui/message_box.h"
#include "platform/system.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Render;

namespace {

constexpr Rect prompt_rect = centred_on_screen({200, box_height(2)});
constexpr Size cursor_size{10, line_pitch};
constexpr std::uint32_t blink_period_ms = 1000;

struct PromptState {
    std::string prompt_label;
    std::string prompt_text;
    std::function<void(const std::string&)> on_accept;
};

void draw_prompt(const ClientState& state, const PromptState& prompt) {
    const Point text_corner = box_line(prompt_rect, 1);
    fill_box(state.screen, prompt_rect, color::black, color::paper);
    draw_text(state.screen, box_line(prompt_rect, 0), state.font, prompt.prompt_label);
    draw_text(state.screen, text_corner, state.font, prompt.prompt_text);

    // Lit for the first half of each period: at 2300 ms the remainder is 300, below 500, and at
    // 2700 ms the cursor is dark.
    const bool lit = sdl_get_ticks() % blink_period_ms < blink_period_ms / 2;
    const Point text_end = text_corner + Point{text_size(state.font, prompt.prompt_text).w, 0};
    fill_rect(state.screen, rect_at(text_end, cursor_size), lit ? color::grey : color::paper);
}

Reply type_key(ClientState& state, PromptState& prompt, char16_t character) {
    std::string& text = prompt.prompt_text;
    if (character == u'\r') {
        // The callback runs while the prompt is still installed, unlike a panel's action.
        prompt.on_accept(text);
        remove_element(state, overlay_key::prompt, {handler_key::prompt_keys, handler_key::prompt_tick});
        return reply_leave;
    }
    // Characters outside this range, such as '{' or accented letters, are ignored, so each typed
    // one is a single byte and backspace can drop one byte.
    if (character >= u' ' && character <= u'z') text += static_cast<char>(character);
    if (character == u'\b' && !text.empty()) text.pop_back();
    draw_prompt(state, prompt);
    return reply_handled;
}

} // namespace

void prompt_box(ClientState& state, std::string label, std::string default_text,
                std::function<void(const std::string&)> on_accept) {
    // Shared by the overlay and both handlers, so that what one of them types the others draw.
    const auto prompt = std::make_shared<PromptState>(
        PromptState{std::move(label), std::move(default_text), std::move(on_accept)});
    const auto draw = [&state, prompt] { draw_prompt(state, *prompt); };
    const auto press = [&state, prompt](const auto& key) {
        return type_key(state, *prompt, key_character(key));
    };

    add_overlay(state, overlay_key::prompt, draw);
    add_handler(state, handler_key::prompt_keys, on_key(press));
    add_handler(state, handler_key::prompt_tick, on_each_tick(draw));
}

std::optional<std::string> input_box(ClientState& state, std::string label, std::string default_text) {
    const auto answer = std::make_shared<std::optional<std::string>>();
    prompt_box(state, std::move(label), std::move(default_text),
               [answer](const std::string& text) { *answer = text; });
    // Draws all the overlays on a tick, not just the prompt, so the picture behind it is kept up
    // too.
    replace_handler(state, handler_key::tick, on_each_tick([&state] { show_overlays(state); }));

    const TickTimer timer = start_tick_timer(Vor_Config::tick_ms);
    ui_event_loop(state);
    remove_handler(state, handler_key::tick);
    // Still without a value after a quit; an empty line that was accepted is a value.
    return *answer;
}

} // namespace Vor_Ui
