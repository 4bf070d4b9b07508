// A pop-up list of choices that follows the pointer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/widget.h"

namespace Vor_Panel {

using Vor_Data_Client::ClientState;

// An entry may have no action.
struct Entry {
    std::string text;
    std::function<void()> action;
};

constexpr int no_entry = -1;

struct Panel {
    Vor_Base::Rect panel_rect;
    int panel_selected = no_entry;
    FFI_SDL::SurfaceRef panel_screen;
    Vor_Widget::Widget panel_entries;
    std::vector<std::function<void()>> panel_actions;
    bool panel_present = false; // updates the screen itself, where no frames are being drawn
};

// As near to `corner` as the screen allows.
std::shared_ptr<Panel> build_panel(const ClientState& state, Vor_Base::Point corner,
                                   std::vector<Entry> entries);

// Returns at once. Any key or click closes the panel and ends the loop that is running then; a click inside
// it first runs the action of the highlighted entry.
void run_panel(ClientState& state, const std::shared_ptr<Panel>& panel);

// With a loop of its own. Gives the position that was highlighted last, however the panel was closed.
int choose_from_panel(ClientState& state, Vor_Base::Point corner, const std::vector<std::string>& texts);

} // namespace Vor_Panel
