// Rules data: a head, then tagged sections in any order.
#pragma once

#include <string_view>

#include "bic/reading.h"

namespace Vor_Bic {

// The first four bytes of rules data.
void expect_bic_head(std::string_view head);

// Reads whole sections until `length` bytes are used up; with a length of 0 or less, until the file ends.
void parse_bic_body(Reading& reading, int length);

void bic_parser(Reading& reading);

} // namespace Vor_Bic
