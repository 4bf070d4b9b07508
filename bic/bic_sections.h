// Rules data: a head, then tagged sections in any order.
#pragma once

#include "bic/reading.h"

namespace Vor_Bic {

// Reads whole sections until `length` bytes are used up; with a length of 0 or less, until the file ends.
void parse_bic_body(Reading& reading, int length);

void bic_parser(Reading& reading);

} // namespace Vor_Bic
