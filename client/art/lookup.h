// Finds the art of a unit type: the server knows types by number, the installation by folder name.
#pragma once

#include <vector>

#include "client/art/animation.h"
#include "client/art/unit_ini.h"
#include "data/records.h"

namespace Vor_Art {

// Loads the animation into `animations` the first time a type is asked for; the result is good until the
// next call. A type for which nothing can be loaded is reported once and gets one without frames. Only
// needing an empty catalogue is a fatal error.
const Animation& lookup_animation(std::vector<Animation>& animations, const std::vector<ProtoAnim>& unit_art,
                                  const std::vector<Vor_Data::Proto>& protos, int id);

} // namespace Vor_Art
