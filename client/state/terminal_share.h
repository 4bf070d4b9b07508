// What the client writes for the server's lines, on its terminal and in its window's console: all of it on
// one allowance, counted in the bytes that the terminal is given, so that no server can fill the log.
#pragma once

#include <chrono>
#include <string_view>

#include "client/state/state.h"

namespace Vor_Data_Client {

// A message for the player, as show_message() writes it, if what is left of the allowance holds all that the
// terminal is given of it; otherwise its lines are only counted.
void show_server_text(ClientState& state, std::string_view text);

template <class... Values>
void show_server_message(ClientState& state, fmt::format_string<Values...> format, Values&&... values) {
    show_server_text(state, fmt::format(format, std::forward<Values>(values)...));
}

// Pays back a second's worth, and says how much was left out since the last second ended.
void end_terminal_second(ClientState& state);

// Ends each second that has passed by the clock since the last one ended.
void pace_terminal(ClientState& state, std::chrono::steady_clock::time_point now);

} // namespace Vor_Data_Client
