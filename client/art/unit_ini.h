// The INI file that describes a unit's animations.
#pragma once

#include <string>

#include "base/parser.h"

namespace Vor_Art {

// One unit folder of the installation.
struct ProtoAnim {
    int id = -1;
    std::string name;   // of the unit's own folder
    std::string folder; // the one that holds it
    int normal_speed = 0;
    int fast_speed = 0;
    std::string blank_file;
    std::string default_file;
    double blank_time = 0.0;
    double default_time = 0.0;
};

std::string show_proto_anim(const ProtoAnim& entry);

// Strict: three sections in a fixed order, each beginning with its two keys. Lines end with a line feed
// alone. Fills all but `id`, `name` and `folder`.
ProtoAnim read_unit_ini(Vor_Base::Parser& in);

} // namespace Vor_Art
