// What the user interface draws on top of the map, in the order of small keys.
#pragma once

#include "client/state/state.h"

namespace Vor_Render {

using Vor_Data_Client::ClientState;

// A higher key draws on top. Equal keys stack: removing one takes away the newest.
void add_overlay(ClientState& state, int key, Vor_Data_Client::DrawAction action);
void remove_overlay(ClientState& state, int key);

void run_overlays(const ClientState& state);

// Makes what was drawn on the screen visible.
void update_surface(FFI_SDL::SurfaceRef screen);

// Both in one, for the screens that have no map under them.
void show_overlays(const ClientState& state);

} // namespace Vor_Render
