/*
 * Puts three entries into the client's lists for a button: an overlay that draws it, a handler for
 * pointer motion and one for clicks. The motion handler writes a flag that the overlay reads when
 * it next draws, so hovering itself paints nothing. Removal works through the same fixed keys, so
 * the caller keeps no handle.
 */
#include "client/ui/button.h"

#include <memory>

#include "client/render/overlays.h"
#include "client/render/sheets.h"
#include "client/render/text.h"
#include "client/ui/widget.h"
#include "platform/video.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Render;

void add_button(ClientState& state, Point corner, std::string label, std::function<void()> action) {
    constexpr Point label_offset{30, 2};
    const Rect icon = rect_at(corner, sheet::buttons.cell);
    // Shared by the draw and hover lambdas, which outlive this call; the flag goes with the last
    // of them.
    const auto hovered = std::make_shared<bool>(false);

    const auto draw = [&state, corner, label_offset, hovered, label = std::move(label)] {
        draw_text(state.screen, corner + label_offset, state.font, label);
        draw_cell(state, sheet::buttons, {*hovered ? 1 : 0, 0}, state.screen, corner);
    };
    // Motion outside the icon puts the light out again, and is consumed as well, so handlers asked
    // later see no motion.
    const auto hover = [icon, hovered] {
        *hovered = point_in_rect(get_mouse_state().position, icon);
        return reply_handled;
    };
    const auto click = [action = std::move(action)] {
        action();
        return reply_handled;
    };

    add_overlay(state, overlay_key::button, draw);
    add_handler(state, handler_key::button_motion, on_event(sdl_mousemotion, hover));
    add_handler(state, handler_key::button_click, Vor_Widget::on_click_in(icon, click));
}

void remove_button(ClientState& state) {
    remove_element(state, overlay_key::button, {handler_key::button_motion, handler_key::button_click});
}

} // namespace Vor_Ui
