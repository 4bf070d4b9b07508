#include "client/ui/wait_box.h"

#include "client/render/overlays.h"
#include "client/ui/message_box.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Render;

bool wait_box(ClientState& state, const std::string& text, const std::function<bool()>& arrived) {
    bool done = false;
    const auto check = [&] {
        set_tick_pending(false);
        done = arrived();
        return done ? reply_leave : reply_not_mine;
    };
    // An answer may never come, so the player can leave here as he leaves the game screen.
    const auto press = [](const FFI_SDL::SDL_keysym& key) {
        return key.sym == sdlk_escape ? reply_quit : reply_not_mine;
    };

    Vor_Base::trace("{}", text);
    add_overlay(state, overlay_key::wait_box, [&] { draw_text_box(state, text); });
    add_handler(state, handler_key::wait_check, on_user_event(check));
    add_handler(state, handler_key::wait_keys, on_key(press));
    show_overlays(state);

    // Closing another box in the meantime also leaves the loop, but does not end the wait.
    const TickTimer timer = start_tick_timer(Vor_Config::tick_ms);
    while (!done && !state.quit_requested) ui_event_loop(state);

    remove_element(state, overlay_key::wait_box, {handler_key::wait_check, handler_key::wait_keys});
    return done;
}

} // namespace Vor_Ui
