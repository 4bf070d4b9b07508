// An icon with a label, which lights up under the pointer.
#pragma once

#include <functional>
#include <string>

#include "client/ui/handlers.h"

namespace Vor_Ui {

// Only the icon can be clicked.
void add_button(ClientState& state, Vor_Base::Point corner, std::string label, std::function<void()> action);
void remove_button(ClientState& state);

} // namespace Vor_Ui
