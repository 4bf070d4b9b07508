// A box that asks for one line of text.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Returns at once. The prompt takes every key until Return, which hands the text to `on_accept` and ends
// the loop that is running then.
void prompt_box(ClientState& state, std::string label, std::string default_text,
                std::function<void(const std::string&)> on_accept);

// The same with a loop and a timer of its own, for the screens before the game. Nothing if the player quits.
std::optional<std::string> input_box(ClientState& state, std::string label, std::string default_text);

} // namespace Vor_Ui
