// The layouts of the records in rules data.
#pragma once

#include "bic/framing.h"
#include "bic/game_file.h"

namespace Vor_Bic {

// The CULT section depends on the major version, so VER# has to be read before it.
BicVersion read_ver_record(const Fields& record);
MapSize read_wmap_record(const Fields& record);
Vor_Data::Tile read_tile_record(const Fields& record);
Vor_Data::Proto read_prto_record(const Fields& record);
// Both name lists vary in length, so no later field has a fixed place in the record.
Vor_Data::Race read_race_record(const Fields& record);
Vor_Data::Terrain read_terr_record(const Fields& record);
Vor_Data::Building read_bldg_record(const Fields& record);
Vor_Data::Tech read_tech_record(const Fields& record);
Vor_Data::Sloc read_sloc_record(const Fields& record);

} // namespace Vor_Bic
