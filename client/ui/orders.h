// The player's orders. Each is one line to the server, which alone decides what comes of it.
#pragma once

#include <string_view>

#include "client/ui/handlers.h"

namespace Vor_Ui {

void send_move(const ClientState& state, std::string_view direction);

// Only for a unit of the type that has the role. A city's name is asked for first.
void found_city(ClientState& state);
void build_road_key(ClientState& state);

void end_turn(ClientState& state);

// Asks for a line of chat. One that begins with '/' goes to the server as a command.
void chat_key(ClientState& state);

} // namespace Vor_Ui
