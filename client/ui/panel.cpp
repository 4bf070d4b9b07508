/*
 * Builds and runs a pop-up list. build_panel lays out the entries and fixes their place on the
 * screen; run_panel adds the panel to the overlays and handlers, where motion moves the highlight
 * and a key or click closes it. The highlighted position is the state they share: drawing,
 * clicking and the result of choose_from_panel all read it. Widgets and actions keep the order of
 * the entries, so that one index serves for both.
 */
#include "client/ui/panel.h"

#include <algorithm>

#include "base/tables.h"
#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/text.h"
#include "client/ui/status_line.h"
#include "data/limits.h"
#include "platform/video.h"

namespace Vor_Panel {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Render;
using namespace Vor_Ui;
using namespace Vor_Widget;

namespace {

constexpr Point entry_margin{5, 7};
constexpr int screen_margin = 10;

// One line each, all as wide as the widest.
Widget entry_column(const ClientState& state, const std::vector<Entry>& entries) {
    WidgetArray widgets;
    int widest = 0;
    for (const Entry& entry : entries) {
        widgets.push_back(text_widget(state.font, entry.text));
        widest = std::max(widest, widgets.back().widget_rect.w);
    }
    // With equal rectangles the highlight and the pointer test cover the whole width of a line,
    // not just its text.
    for (Widget& widget : widgets) widget.widget_rect = rect_at({}, {widest, line_pitch});
    widgets = stack_widgets(0, std::move(widgets));
    // Braces evaluate from left to right, so the extent is read before the widgets are moved away.
    return {widget_extent({}, widgets), std::move(widgets)};
}

// A panel that is too large keeps its top left corner in sight.
int keep_inside(int start, int length, int limit) {
    // With a limit of 1000, a panel 200 long that starts at 900 moves to 790; one 1200 long would
    // get -210 and starts at 10 instead.
    return std::max(screen_margin, std::min(start, limit - screen_margin - length));
}

void draw_panel(const Panel& panel) {
    const WidgetArray& entries = widget_array(panel.panel_entries);
    // Painted from back to front: the background wipes out the former highlight, and the new one
    // has to lie under the text.
    fill_rect(panel.panel_screen, panel.panel_rect, color::paper);
    if (const Widget* selected = entry_at(entries, panel.panel_selected))
        fill_rect(panel.panel_screen, selected->widget_rect, color::highlight);
    for (const Widget& entry : entries) draw_image_widget(panel.panel_screen, entry);
    draw_frame(panel.panel_screen, panel.panel_rect, color::grey);
    if (panel.panel_present) update_surface(panel.panel_screen);
}

// The highlight goes out in the panel's margins, but stays when the pointer leaves the panel.
void panel_hover(Panel& panel, Point pointer) {
    if (!point_in_rect(pointer, panel.panel_rect)) return;
    const WidgetArray& entries = widget_array(panel.panel_entries);
    const Widget* under =
        find_first(entries, [&](const Widget& entry) { return point_in_rect(pointer, entry.widget_rect); });
    // The distance from the first widget is the entry's index.
    const int selected = under ? static_cast<int>(under - entries.data()) : no_entry;
    // Stores the new position and compares the old one, so the panel is drawn again only on a
    // change.
    if (std::exchange(panel.panel_selected, selected) != selected) draw_panel(panel);
}

void panel_click(const Panel& panel, Point pointer) {
    const auto* action = entry_at(panel.panel_actions, panel.panel_selected);
    // The highlight decides which action runs, and the pointer only whether the click was inside.
    // An empty action is skipped, as calling an empty std::function throws.
    if (point_in_rect(pointer, panel.panel_rect) && action && *action) (*action)();
}

void close_panel(ClientState& state) {
    remove_element(state, overlay_key::panel,
                   {handler_key::panel_motion, handler_key::panel_keys, handler_key::panel_click});
}

} // namespace

std::shared_ptr<Panel> build_panel(const ClientState& state, Point corner, std::vector<Entry> entries) {
    entries.resize(std::min(entries.size(), Vor_Config::max_shown_lines));
    const Widget column = entry_column(state, entries);
    const Size size{column.widget_rect.w + 2 * entry_margin.x, column.widget_rect.h + 2 * entry_margin.y};
    const Point place{keep_inside(corner.x, size.w, screen_size.w),
                      keep_inside(corner.y, size.h, status_bar.y)};

    auto panel = std::make_shared<Panel>();
    panel->panel_rect = rect_at(place, size);
    panel->panel_screen = state.screen;
    panel->panel_entries = move_widget(place + entry_margin, column);
    for (Entry& entry : entries) panel->panel_actions.push_back(std::move(entry.action));
    return panel;
}

void run_panel(ClientState& state, const std::shared_ptr<Panel>& panel) {
    const auto hover = [panel] {
        panel_hover(*panel, get_mouse_state().position);
        return reply_handled;
    };
    const auto press = [&state](const auto& /*any_key*/) {
        close_panel(state);
        return reply_leave;
    };
    // Closed first, so that the action can open another panel.
    const auto click = [&state, panel](const SDL_MouseButtonEvent& event) {
        close_panel(state);
        panel_click(*panel, event.position());
        return reply_leave;
    };

    // The overlay and the handlers share ownership of the panel, so it lives on when the caller
    // lets go of it.
    add_overlay(state, overlay_key::panel, [panel] { draw_panel(*panel); });
    add_handler(state, handler_key::panel_motion, on_event(sdl_mousemotion, hover));
    add_handler(state, handler_key::panel_keys, on_key(press));
    add_handler(state, handler_key::panel_click, on_click(click));
}

int choose_from_panel(ClientState& state, Point corner, const std::vector<std::string>& texts) {
    std::vector<Entry> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts) entries.push_back({text});

    const std::shared_ptr<Panel> panel = build_panel(state, corner, std::move(entries));
    // No timer is started for this loop, so a moved highlight has to reach the screen by itself.
    panel->panel_present = true;
    run_panel(state, panel);
    show_overlays(state);
    ui_event_loop(state);
    // This is -1 if nothing was highlighted. A quit gives a position as well, so callers have to
    // check quit_requested.
    return panel->panel_selected;
}

} // namespace Vor_Panel
