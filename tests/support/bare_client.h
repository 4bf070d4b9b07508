// A client on SDL's dummy screen: real fonts, an explored map of 40 x 30, and no art at all.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/state/state.h"
#include "platform/fonts.h"
#include "platform/system.h"
#include "tests/support/sandbox.h"

namespace Vor_Test {

class BareClient {
    ScratchFolder folder_;
    FFI_SDL::Library sdl_ = FFI_SDL::start_sdl(FFI_SDL::Display::none);
    FFI_SDL::Library ttf_ = FFI_SDL::start_ttf();
    FFI_SDL::Library net_ = Vor_Net::start_net();

public:
    BareClient();

    // Back to the game that it began with: player 0, no units, and unit types that have two moves.
    void reset_game();

    // Takes text as if the server had sent it.
    void hear(std::string_view text);

    Vor_Data_Client::ClientState state;
};

// For a surface of the screen's format.
std::uint32_t pixel_at(FFI_SDL::SurfaceRef surface, Vor_Base::Point point);
Vor_Base::Rgb color_at(FFI_SDL::SurfaceRef surface, Vor_Base::Point point);

// The smallest rectangle around the pixels that differ from the background.
Vor_Base::Rect painted_area(FFI_SDL::SurfaceRef surface, Vor_Base::Rgb background = {});

} // namespace Vor_Test
