// The art sheets, laid out as the client cuts them up.
#pragma once

#include "starter/canvas.h"

namespace Vor_Starter {

// In the order of their icons.
enum Resource : std::int8_t { no_resource = -1, fish, wheat, sheep, berries, gems, oasis };

// The sheet of that index in `art_files`.
Canvas art_sheet(int index);

} // namespace Vor_Starter
