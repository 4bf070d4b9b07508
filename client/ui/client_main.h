// The client program: start-up and shutdown.
#pragma once

#include <cstdint>

#include "base/fatal.h"

namespace Vor_ClientMain {

// The second argument is a number: odd for a window, even or absent for the full screen.
void client_main(const Vor_Base::Arguments& arguments, std::uint16_t port);

} // namespace Vor_ClientMain
