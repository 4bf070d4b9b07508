// The animations of the units and of the cursor, and the colours of the owners.
#pragma once

#include <string>
#include <string_view>

#include "starter/image_files.h"
#include "starter/units.h"

namespace Vor_Starter {

Animation unit_animation(const Look& look);
Animation cursor_animation();

// The text of the INI file that leads the client to an animation.
std::string unit_ini(std::string_view flc_name);

// The client copies its first 32 colours over those of a unit's frames.
Picture owner_palette(int owner);

} // namespace Vor_Starter
