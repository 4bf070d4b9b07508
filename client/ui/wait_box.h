// A box that stays until something has arrived from the server.
#pragma once

#include <functional>
#include <string>

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Asks `arrived` at each tick. Escape quits, as closing the window does; other keys and clicks go on to the
// screen behind. False if the player quits first.
[[nodiscard]] bool wait_box(ClientState& state, const std::string& text,
                            const std::function<bool()>& arrived);

} // namespace Vor_Ui
