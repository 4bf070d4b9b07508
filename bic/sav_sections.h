// A saved game: a head, a copy of the rules data, then six sections that are found by searching for their
// tags.
#pragma once

#include "bic/reading.h"

namespace Vor_Bic {

void sav_parser(Reading& reading);

} // namespace Vor_Bic
