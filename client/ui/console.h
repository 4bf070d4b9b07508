// The text console, which shows the player's messages over whatever is on the screen.
#pragma once

#include <string_view>

#include "client/state/state.h"

namespace Vor_Console {

using Vor_Data_Client::ConsoleState;

ConsoleState new_console(const Vor_Data_Client::ClientState& state, Vor_Base::Point corner);

// Characters that the font does not have, and those beyond the end of a row, are dropped.
void console_print(ConsoleState& console, std::string_view text);

// Moves all text up by one row.
void console_scroll(ConsoleState& console);

// The top row is red, the others white.
void draw_console(const ConsoleState& console);

// Gives the client a console, and sends its messages there as well as to standard output.
void open_console(Vor_Data_Client::ClientState& state);

} // namespace Vor_Console
