// The summary that closes every read.
#pragma once

#include <string>

#include "bic/game_file.h"

namespace Vor_Bic {

std::string show_bic_version(const BicVersion& version);

// Fourteen lines, the last without its line end.
std::string show_game_file(const GameFile& file);

} // namespace Vor_Bic
