/*
 * Keeps the overlays' draw actions in the state's list by key and runs them in that order; what
 * they draw shows only after a later update or flip.
 */
#include "client/render/overlays.h"

#include "platform/surfaces.h"
#include "platform/video.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Data_Client;

void add_overlay(ClientState& state, int key, DrawAction action) {
    insert_entry(state.overlay_list, {key, std::move(action)});
}

void remove_overlay(ClientState& state, int key) {
    remove_entry(state.overlay_list, key);
}

// Walks a copy, since an action may change the list.
void run_overlays(const ClientState& state) {
    // An entry removed during the walk still runs this time, and one added waits for the next.
    for (const OverlayEntry& overlay : std::vector(state.overlay_list)) overlay.entry_item();
}

void update_surface(SurfaceRef screen) {
    sdl_update_rect(screen, rect_at({}, surface_size(screen)));
}

void show_overlays(const ClientState& state) {
    run_overlays(state);
    update_surface(state.screen);
}

} // namespace Vor_Render
