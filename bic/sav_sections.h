// A saved game: a head, a copy of the rules data, then six sections that are found by searching for their
// tags.
#pragma once

#include <string_view>

#include "bic/reading.h"

namespace Vor_Bic {

// The first four bytes of a saved game.
void expect_sav_head(std::string_view head);

void sav_parser(Reading& reading);

} // namespace Vor_Bic
