// The catalogue of the unit art that the installation has.
#pragma once

#include <vector>

#include "client/art/unit_ini.h"

namespace Vor_Art {

// One entry for each unit folder with an INI file of its own name, the last found first. An INI file that
// does not parse is a fatal error.
std::vector<ProtoAnim> scan_all_units();

} // namespace Vor_Art
