/*
 * Brings up SDL, the screen, SDL_ttf, the fonts, the console and the pictures in that order, then
 * joins a game and runs it until the player leaves. One Client object owns all of this, so its
 * destructor does the shutdown however client_main is left. A player who leaves during loading or
 * joining causes no error: the steps give false and the normal return follows.
 */
#include "client/ui/client_main.h"

#include "client/net/connection.h"
#include "client/render/projection.h"
#include "client/ui/assets.h"
#include "client/ui/console.h"
#include "client/ui/game_screen.h"
#include "client/ui/joining.h"
#include "data/lexer.h"
#include "data/quoted_text.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/surfaces.h"
#include "platform/system.h"
#include "platform/video.h"

namespace Vor_ClientMain {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Render;
using namespace Vor_Ui;

namespace {

// Releases all in this order, after a fatal error too. The rest of the state follows, and SDL goes last.
struct Client {
    // Users go before the library they depend on: the connection before SDL_net, and the font
    // before SDL_ttf. The console font is a glyph picture, so it can wait until after SDL_ttf.
    ~Client() {
        Vor_Client::disconnect_from_server(state);
        net.reset();
        state.tick_timer.reset();
        state.art_images = {};
        state.palette_images = {};
        state.font.reset();
        ttf.reset();
        state.console_font.reset();
    }

    // Declared first, so it is started before the other members exist and destroyed after them.
    Library sdl = start_sdl(Display::desktop);
    Library ttf;
    Library net;
    ClientState state;
};

// "3" gives a window, "4" the full screen, and "-1" a window too, since its remainder is -1 and
// not 0. Text left after the number, as in "2x", is fatal.
bool wants_full_screen(const Arguments& arguments) {
    if (arguments.size() < 2) return true;
    Parser in("", arguments[1]);
    const int mode = p_int(in);
    if (in.failure() || !in.rest().empty())
        fatal("cannot read the mode {}: it must be a whole number", quoted_text(arguments[1]));
    return mode % 2 == 0;
}

SurfaceRef open_screen(bool full_screen) {
    // SDL takes a depth of 0 as the depth that the display already has.
    constexpr int desktop_depth = 0;
    const SurfaceRef screen =
        set_video_mode(screen_size, desktop_depth, full_screen ? sdl_fullscreen : sdl_swsurface);
    if (!screen) fatal("cannot set the video mode: {}", get_error());

    trace("video driver name = {}\n", video_driver_name());
    trace("video info = {}\n", show_video_info(get_video_info()));
    trace("screen = {}\n", show_surface(peek_surface(screen)));
    trace("format = {}\n", show_pixel_format(peek_pixel_format(peek_surface(screen).format)));

    set_caption({"Strandholm", "Strandholm"});
    configure_events();
    fill_rect_xywh(screen, rect_at({}, screen_size), 0);
    flip_surface(screen);
    return screen;
}

// False where the player asked to leave, which a long start must not keep waiting.
bool load_installation(ClientState& state) {
    try {
        load_fonts(state);
        // Needs the console font from the step before, and comes ahead of the pictures so that
        // messages during their loading reach the console.
        Vor_Console::open_console(state);
        load_art(state);
        return true;
    } catch (const LeaveAsked&) {
        return false;
    }
}

void play(Client& client, bool full_screen, std::uint16_t port) {
    ClientState& state = client.state;
    // Edge scrolling works only with the pointer grabbed, so the full screen starts that way; in a
    // window the player turns it on with F3.
    if (full_screen) {
        grab_input(sdl_grab_on);
        warp_mouse(screen_centre);
    }
    client.net = Vor_Net::start_net();

    if (join_game(state, port)) {
        start_game_screen(state);
        run_game_screen(state);
    }
}

} // namespace

void client_main(const Arguments& arguments, std::uint16_t port) {
    // Read before the Client exists, so a bad argument ends the program before SDL starts.
    const bool full_screen = wants_full_screen(arguments);
    Client client;
    client.state.screen = open_screen(full_screen);
    client.ttf = start_ttf();
    if (load_installation(client.state)) play(client, full_screen, port);
    trace("exitting ..\n");
}

} // namespace Vor_ClientMain
