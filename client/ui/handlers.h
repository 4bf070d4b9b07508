// The event loop, and the list of handlers that it offers each event to.
#pragma once

#include <functional>
#include <initializer_list>

#include "client/state/state.h"
#include "client/ui/layer_keys.h"

namespace Vor_Ui {

using Vor_Data_Client::ClientState;
using Vor_Data_Client::Handler;
using Vor_Data_Client::Reply;
using enum Vor_Data_Client::Reply;

// Equal keys stack: the newest is asked first, and is the one that is removed.
void add_handler(ClientState& state, int key, Handler handler);
void remove_handler(ClientState& state, int key);
void replace_handler(ClientState& state, int key, Handler handler);

// Takes away a screen element: its overlay and its handlers.
void remove_element(ClientState& state, int overlay, std::initializer_list<int> handlers);

// The first reply that is not reply_not_mine. Changes to the list count from the next event on.
Reply dispatch_event(ClientState& state, const FFI_SDL::SDL_Event& event);

// Runs until a handler replies reply_leave or reply_quit. Loops nest; once the player has asked to quit,
// each of them returns reply_quit at once.
Reply ui_event_loop(ClientState& state);

// Handlers that take one kind of event and pass on all others.
Handler on_event(std::uint8_t type, std::function<Reply()> action);
Handler on_user_event(std::function<Reply()> action);
Handler on_key(std::function<Reply(const FFI_SDL::SDL_keysym&)> action);
Handler on_click(std::function<Reply(const FFI_SDL::SDL_MouseButtonEvent&)> action);

// Does the work of a tick, lets the next one come, and passes this one on.
Handler on_each_tick(std::function<void()> work);

// The two handlers that every screen has.
void install_quit_handler(ClientState& state);
void install_network_handler(ClientState& state);

} // namespace Vor_Ui
