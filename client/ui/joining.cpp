/*
 * Takes the player from the title picture to a game ready to play, through a chain of steps that
 * each wait in an event loop of their own. Each step gives false when the player backs out, and
 * the chain then stops without running the later ones. A server that cannot be reached is
 * different: it ends in a fatal error after a message.
 */
#include "client/ui/joining.h"

#include "base/fatal.h"
#include "client/net/connection.h"
#include "client/render/overlays.h"
#include "client/ui/download.h"
#include "client/ui/lobby.h"
#include "client/ui/message_box.h"
#include "client/ui/prompt_box.h"
#include "client/ui/title.h"
#include "client/ui/wait_box.h"
#include "data/quoted_text.h"

namespace Vor_Ui {

using namespace Vor_Client;
using namespace Vor_Config;
using namespace Vor_Render;

namespace {

bool show_until_closed(ClientState& state, std::string_view text) {
    message_box(state, std::string(text));
    // Paints the new box at once, without waiting for an expose event.
    show_overlays(state);
    return ui_event_loop(state) != reply_quit;
}

// Serves what came while connect() blocked, Ctrl-C's quit among them. Only for a failed attempt: after a
// good one the watcher's first event must wait for the network handler, so the wait box serves them.
bool quit_while_connecting(ClientState& state) {
    while (const std::optional<FFI_SDL::SDL_Event> event = FFI_SDL::poll_event())
        if (dispatch_event(state, *event) == reply_quit) state.quit_requested = true;
    // Tests the flag and not the last reply, so a quit followed by other events still counts.
    return state.quit_requested;
}

bool ask_for_server(ClientState& state, std::uint16_t port) {
    const std::optional<std::string> host = input_box(state, "nom du serveur ?", "localhost");
    if (!host) return false;
    if (!connect_to_server(state, *host, port)) {
        if (quit_while_connecting(state)) return false;
        // The result is ignored, as the fatal error follows whether the player closes the box or
        // quits.
        show_until_closed(state, "server not responding !\n");
        Vor_Base::fatal("network_client_init");
    }
    remove_handler(state, handler_key::expose);
    // Must precede the wait: my_id changes only through what the server sends. Player 0 is valid,
    // so a negative number means that none has been assigned.
    install_network_handler(state);
    return wait_box(state, "waiting for server ...\n", [&state] { return state.my_id >= 0; });
}

bool ask_for_user_name(ClientState& state) {
    const std::optional<std::string> name = input_box(state, "username ?", "zubrel");
    if (!name) return false;
    // Kept locally as well as sent, and only once the player has confirmed a name.
    state.user_name = *name;
    send_to_server(state, fmt::format("username {}", Vor_Data::quoted_text(*name)));
    return true;
}

} // namespace

bool join_game(ClientState& state, std::uint16_t port) {
    const auto repaint = [&state] {
        show_overlays(state);
        return reply_handled;
    };
    // The first box already runs a loop, so quitting and repainting must work before it opens. The
    // game screen's tick, which redraws later on, is not installed yet.
    install_quit_handler(state);
    replace_handler(state, handler_key::expose, on_event(FFI_SDL::sdl_videoexpose, repaint));
    load_title(state, title_file);

    // The order matters: the connection carries the download, and the user name is sent only after
    // the download is complete.
    return show_until_closed(state, welcome_banner) && ask_for_server(state, port) && download_game(state) &&
           ask_for_user_name(state) && choose_race(state) && run_lobby(state);
}

} // namespace Vor_Ui
