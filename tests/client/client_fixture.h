// A bare client with a quiet console, a far end to talk to, and hands for its keys and mouse.
#pragma once

#include <ostream>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "client/net/connection.h"
#include "client/render/boxes.h"
#include "client/render/overlays.h"
#include "client/render/projection.h"
#include "client/ui/handlers.h"
#include "platform/surfaces.h"
#include "platform/video.h"
#include "tests/support/bare_client.h"
#include "tests/support/flic_files.h"
#include "tests/support/peer.h"

namespace Vor_Base {

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << fmt::format("({}, {})", point.x, point.y);
}

inline std::ostream& operator<<(std::ostream& out, Rect rect) {
    return out << fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.w, rect.h);
}

} // namespace Vor_Base

namespace Vor_Test {

class ClientTest : public testing::Test, public BareClient {
protected:
    ClientTest() {
        SDL_ShowCursor(SDL_DISABLE); // the dummy driver would paint it onto the screen
        sdl_fill_rect(state.screen, nullptr, 0);
        state.map_surface = FFI_SDL::copy_surface(state.screen);
        state.print_message = [this](std::string_view text) { messages += text; };
        state.unit_art = {
            {.name = "none"}}; // has no file, so units are not drawn, and the first frame names it
    }

    Peer connect() {
        const Peer listener = Peer::listen();
        EXPECT_TRUE(Vor_Client::connect_to_server(state, "127.0.0.1", listener.port()));
        return listener.accept();
    }

    // These four only queue their event.
    static void press(int sym, int character = 0) {
        ::SDL_Event event{.key = {.type = SDL_KEYDOWN}};
        event.key.keysym = {.sym = static_cast<SDLKey>(sym), .unicode = static_cast<Uint16>(character)};
        SDL_PushEvent(&event);
    }

    static void type(std::string_view text) {
        for (const unsigned char c : text) press(c, c);
    }

    static void click(Vor_Base::Point at, Uint8 button = SDL_BUTTON_LEFT) {
        FFI_SDL::warp_mouse({}); // so that the pointer always moves
        FFI_SDL::warp_mouse(at);
        ::SDL_Event event{.button = {SDL_MOUSEBUTTONDOWN, 0, button, 1, Uint16(at.x), Uint16(at.y)}};
        SDL_PushEvent(&event);
    }

    static void close_window() {
        ::SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
    }

    // Offers the queued events to the handlers.
    void handle_events() {
        while (const auto event = FFI_SDL::poll_event()) Vor_Ui::dispatch_event(state, *event);
    }

    void tick() { Vor_Ui::dispatch_event(state, FFI_SDL::SDL_UserEvent{}); }

    bool shows(int overlay) const {
        return std::ranges::count(state.overlay_list, overlay, &Vor_Data_Client::OverlayEntry::entry_key) > 0;
    }

    // Where the overlays paint, on a ground that none of them uses.
    Vor_Base::Rect overlay_area() {
        constexpr Vor_Base::Rgb ground{1, 2, 3};
        Vor_Render::fill_rect(state.screen, rect_at({}, Vor_Render::screen_size), ground);
        Vor_Render::run_overlays(state);
        return painted_area(state.screen, ground);
    }

    Vor_Base::Rgb screen_color(Vor_Base::Point point) const { return color_at(state.screen, point); }

    std::string messages;
};

} // namespace Vor_Test
