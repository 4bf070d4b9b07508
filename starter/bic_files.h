// The bytes of the rules file and of a scenario.
#pragma once

#include <string>

#include "starter/island.h"

namespace Vor_Starter {

std::string rules_bic();

// The map alone: the server then takes the rules from the rules file.
std::string scenario_bic(const Island& island);

} // namespace Vor_Starter
