/*
 * Passes each SDL event through a list of handlers until one claims it, and turns their replies
 * into the end of a loop. Boxes and panels work by adding handlers and running a loop inside a
 * handler, so loops nest. The shared flag quit_requested unwinds them all, while a reply_leave
 * ends only the innermost. The on_ functions wrap an action so that it sees one kind of event and
 * answers reply_not_mine to the rest.
 */
#include "client/ui/handlers.h"

#include "client/net/connection.h"
#include "client/render/overlays.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using FFI_SDL::SDL_Event;

void add_handler(ClientState& state, int key, Handler handler) {
    insert_entry(state.handler_list, {key, std::move(handler)});
}

void remove_handler(ClientState& state, int key) {
    remove_entry(state.handler_list, key);
}

void replace_handler(ClientState& state, int key, Handler handler) {
    // Also used for a first installation, when the key is not in the list yet.
    remove_handler(state, key);
    add_handler(state, key, std::move(handler));
}

void remove_element(ClientState& state, int overlay, std::initializer_list<int> handlers) {
    Vor_Render::remove_overlay(state, overlay);
    for (const int key : handlers) remove_handler(state, key);
}

// The copy also keeps a handler alive while it removes itself.
Reply dispatch_event(ClientState& state, const SDL_Event& event) {
    // A handler removed by an earlier one during this event is therefore still asked, and one
    // added now is not.
    for (const auto& handler : std::vector(state.handler_list)) {
        if (const Reply reply = handler.entry_item(event); reply != reply_not_mine) return reply;
    }
    return reply_not_mine;
}

Reply ui_event_loop(ClientState& state) {
    while (!state.quit_requested) {
        const Reply reply = dispatch_event(state, wait_event());
        // Stored in the state because the reply ends only this loop; the enclosing ones find the
        // flag when control returns to them.
        if (reply == reply_quit) state.quit_requested = true;
        // Quitting outranks leaving: if a handler set the flag and replied reply_leave, the loop
        // ends with reply_quit.
        if (reply == reply_leave && !state.quit_requested) return reply_leave;
    }
    return reply_quit;
}

Handler on_event(std::uint8_t type, std::function<Reply()> action) {
    return [type, action = std::move(action)](const SDL_Event& event) {
        return event_type(event) == type ? action() : reply_not_mine;
    };
}

Handler on_user_event(std::function<Reply()> action) {
    return on_event(sdl_userevent, std::move(action));
}

Handler on_key(std::function<Reply(const FFI_SDL::SDL_keysym&)> action) {
    return [action = std::move(action)](const SDL_Event& event) {
        // get_if gives null when the event holds another type, and the action is then not called.
        const auto* press = std::get_if<SDL_KeyboardEvent>(&event);
        return press ? action(press->keysym) : reply_not_mine;
    };
}

Handler on_click(std::function<Reply(const SDL_MouseButtonEvent&)> action) {
    return [action = std::move(action)](const SDL_Event& event) {
        const auto* click = std::get_if<SDL_MouseButtonEvent>(&event);
        return click ? action(*click) : reply_not_mine;
    };
}

Handler on_each_tick(std::function<void()> work) {
    return on_user_event([work = std::move(work)] {
        // The flag stays up for the whole of the work, including any loop nested in it, and comes
        // down only afterwards.
        set_tick_pending(true);
        work();
        set_tick_pending(false);
        return reply_not_mine;
    });
}

void install_quit_handler(ClientState& state) {
    replace_handler(state, handler_key::quit, on_event(sdl_quit, [] { return reply_quit; }));
}

void install_network_handler(ClientState& state) {
    const auto receive = [&state] {
        Vor_Client::receive_from_server(state);
        // Claimed, so handlers asked later do not see the event.
        return reply_handled;
    };
    replace_handler(state, handler_key::network, on_event(network_ready_event, receive));
}

} // namespace Vor_Ui
