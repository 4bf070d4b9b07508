// Finds the art of a unit type: the server knows types by number, the installation by folder name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/trace.h"
#include "client/art/account.h"
#include "client/art/animation.h"
#include "client/art/unit_ini.h"
#include "data/limits.h"
#include "data/records.h"

namespace Vor_Art {

// The animations of the unit types looked up so far. A server may name any number of types that come to the
// same file, so a file is loaded once for all the types that play it at one speed.
struct UnitAnimations {
    struct Loaded {
        std::filesystem::path file; // as found in the installation
        Animation animation;
    };
    static constexpr int no_file = -1;
    struct Shown {
        int type = 0;
        int loaded = no_file; // the index in `loaded`
    };
    std::vector<Loaded> loaded;
    std::vector<Shown> types; // the newest first
    Account kept{"the unit animations together",
                 Vor_Config::max_animation_bytes}; // all the frames in `loaded`
    // The unit types of this installation's rules file, read at most once a run; none if it failed.
    std::optional<std::vector<Vor_Data::Proto>> local_protos;
    // The files that could not be read, which are not tried again.
    std::vector<std::filesystem::path> unreadable;
    // What the player is to be told, once for each file: the oldest first, until the caller takes them.
    std::vector<std::string> reports;
    // Where the lookups' traces go: they come of the server's lines, so the client may hold them to an
    // allowance.
    std::function<void(std::string_view)> print = [](std::string_view text) { Vor_Base::trace("{}", text); };
};

// Loads the animation the first time a type is asked for, unless another type has loaded its file at the same
// speed; the result is good until the next call. A file that cannot be read joins the reports, and the type
// goes on to the next way of looking, as if its folder had not matched: in the end the oldest entry, the
// first unit that the scan found. A type for which nothing can be loaded gets an animation without frames. So
// does a type whose file would take the frames of all the animations past their limit; that file joins the
// reports, as a damaged one does. Only needing an empty catalogue is a fatal error.
const Animation& lookup_animation(UnitAnimations& animations, const std::vector<ProtoAnim>& unit_art,
                                  const std::vector<Vor_Data::Proto>& protos, int id);

} // namespace Vor_Art
