// The title picture: a skiff makes for the island at dusk.
#pragma once

#include "starter/canvas.h"

namespace Vor_Starter {

Canvas title();

} // namespace Vor_Starter
