/*
 * Keeps the title picture in the client state for as long as its overlay draws it; load_title sets
 * up both and free_title removes both.
 */
#include "client/ui/title.h"

#include "client/render/images.h"
#include "client/render/overlays.h"
#include "client/ui/assets.h"
#include "platform/surfaces.h"

namespace Vor_Ui {

using namespace Vor_Render;

namespace {

void show_title(const ClientState& state) {
    blit_surface(state.title_image, state.screen, {});
}

} // namespace

void load_title(ClientState& state, std::string_view path) {
    state.title_image = counted_picture(state, path, load_image(path));
    add_overlay(state, overlay_key::title, [&state] { show_title(state); });
}

void free_title(ClientState& state) {
    // The overlay goes first, so that it cannot draw a picture that has been released.
    remove_overlay(state, overlay_key::title);
    state.title_image.reset();
}

} // namespace Vor_Ui
