// The layouts of the records in a saved game.
#pragma once

#include "bic/framing.h"
#include "bic/game_file.h"

namespace Vor_Bic {

// These two have no length; their fields are counted from the tag. A leader is looked for from here on.
SavGame read_game_record(const Fields& record);
Vor_Data::Leader read_sav_leader(Vor_Base::ByteReader& input);

MapSize read_wrld_record(const Fields& record);

// Each begins behind its first tag.
Vor_Data::Tile read_sav_tile(Vor_Base::ByteReader& input);
Vor_Data::Unit read_sav_unit(Vor_Base::ByteReader& input);
Vor_Data::City read_sav_city(Vor_Base::ByteReader& input);

} // namespace Vor_Bic
