#include "client/art/lookup.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "base/fatal.h"
#include "base/installation.h"
#include "base/latin1.h"
#include "base/tables.h"
#include "bic/game_file.h"
#include "data/config.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "data/record_lines.h"
#include "platform/events.h"

namespace Vor_Art {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;

namespace {

using Catalogue = std::vector<ProtoAnim>;

// "PRTO_War_Canoe" gives "war canoe".
std::string pedia_key(const Proto& proto) {
    constexpr std::size_t prefix_length = 5;
    const std::string& entry = proto.civilopedia_entry;
    std::string key = lower_case(entry.substr(std::min(prefix_length, entry.size())));
    std::ranges::replace(key, '_', ' ');
    return key;
}

const ProtoAnim* entry_named(const Catalogue& unit_art, std::string_view name) {
    return find_by(unit_art, [](const ProtoAnim& entry) { return lower_case(entry.name); }, lower_case(name));
}

const ProtoAnim* by_pedia_key(UnitAnimations& animations, const Catalogue& unit_art, const Proto& proto) {
    animations.print(show_proto(proto) + '\n');
    return entry_named(unit_art, pedia_key(proto));
}

const ProtoAnim* by_name(UnitAnimations& /*animations*/, const Catalogue& unit_art, const Proto& proto) {
    return entry_named(unit_art, proto.name);
}

// The installation does not change in a run: the file is read once, and a reading that fails is not tried
// again. A quit stops the reading, which would keep it from the event loop.
const std::vector<Proto>& local_protos(UnitAnimations& animations) {
    if (animations.local_protos) return *animations.local_protos;
    animations.local_protos.emplace();
    const auto stop_on_quit = [](int /*percent*/, const std::string& /*text*/) {
        FFI_SDL::stop_on_quit(rules_file);
    };
    animations.local_protos = Vor_Bic::read_game_file(rules_file, stop_on_quit).protos;
    return *animations.local_protos;
}

// The server's rules may be in another language than this installation's folders.
const ProtoAnim* by_local_name(UnitAnimations& animations, const Catalogue& unit_art, const Proto& proto) {
    const std::vector<Proto>& protos = local_protos(animations);
    const Proto* local = find_by(protos, pedia_key, pedia_key(proto));
    return local ? entry_named(unit_art, local->name) : nullptr;
}

const ProtoAnim* oldest_entry(UnitAnimations& /*animations*/, const Catalogue& unit_art,
                              const Proto& /*proto*/) {
    return unit_art.empty() ? nullptr : &unit_art.back();
}

struct Method {
    std::string_view name;
    const ProtoAnim* (*match)(UnitAnimations&, const Catalogue&, const Proto&);
};

constexpr auto methods = std::to_array<Method>({
    {"CIV3PTW", by_pedia_key},
    {"CIV3", by_name},
    {"Translate", by_local_name},
    {"Rescue", oldest_entry},
});

// Gives the animation, or none where the frames of all would pass their limit. A file that cannot be read is
// named once, with why, and not tried again.
std::optional<std::optional<Animation>>
read_unit_animation(UnitAnimations& animations, std::string_view written, const std::filesystem::path& file) {
    try {
        if (!is_installed_file(written)) fatal("{}: there is no such file", written);
        const Account& kept = animations.kept;
        return load_flc_animation_within(written, kept.limit - kept.kept);
    } catch (const FatalError& error) {
        animations.unreadable.push_back(file);
        animations.reports.emplace_back(error.what());
        return std::nullopt;
    }
}

// Another type that came to the same file at the same speed has already loaded it. A file that cannot be read
// gives none.
std::optional<int> load_unit_animation(UnitAnimations& animations, const ProtoAnim& entry) {
    const std::string written = fmt::format(R"({}\{}\{})", entry.folder, entry.name, entry.default_file);
    const std::filesystem::path file = installation_path(written).lexically_normal();
    const auto same = [&](const UnitAnimations::Loaded& loaded) {
        return loaded.file == file && loaded.animation.flic.delay == entry.normal_speed;
    };
    const auto found = std::ranges::find_if(animations.loaded, same);
    if (found != animations.loaded.end()) return static_cast<int>(found - animations.loaded.begin());
    if (std::ranges::find(animations.unreadable, file) != animations.unreadable.end()) return std::nullopt;

    const bool seen =
        std::ranges::find(animations.loaded, file, &UnitAnimations::Loaded::file) != animations.loaded.end();
    // A file that has frames at another speed is named the first time that it is left out.
    const bool left_out = std::ranges::any_of(animations.loaded, [&](const UnitAnimations::Loaded& loaded) {
        return loaded.file == file && loaded.animation.frames.empty();
    });
    std::optional<std::optional<Animation>> read = read_unit_animation(animations, written, file);
    if (!read) return std::nullopt;
    std::optional<Animation>& animation = *read;
    if (!animation || !animations.kept.charge(kept_bytes(animation->flic))) {
        // Kept without frames, so that the file is reported once, and not tried again at this speed.
        animation.emplace();
        if (!left_out) animations.reports.push_back(animations.kept.refusal(written));
    }
    animation->flic.delay = entry.normal_speed;
    if (animation->damaged && !seen)
        animations.reports.push_back(
            fmt::format("the animation {} is damaged, and drawn as far as it goes", written));
    animations.loaded.push_back({file, std::move(*animation)});
    return static_cast<int>(animations.loaded.size() - 1);
}

int without_art(const UnitAnimations& animations, int id) {
    animations.print(fmt::format("no animation for unit type {}\n", id));
    return UnitAnimations::no_file;
}

// A rules file that cannot be read leaves the method without an entry.
const ProtoAnim* match_entry(const Method& method, UnitAnimations& animations, const Catalogue& unit_art,
                             const Proto& proto) {
    try {
        return method.match(animations, unit_art, proto);
    } catch (const FatalError& error) {
        animations.print(fmt::format("lookup failed : {}\n", console_text(error.what())));
        return nullptr;
    }
}

// This runs in mid-game, where one bad file must not end the client.
int try_each_method(UnitAnimations& animations, const Catalogue& unit_art, const Proto& proto, int id) {
    for (const Method& method : methods) {
        animations.print(fmt::format("lookup animation with {} method ... \n", method.name));
        if (const ProtoAnim* entry = match_entry(method, animations, unit_art, proto))
            if (const std::optional<int> loaded = load_unit_animation(animations, *entry)) return *loaded;
    }
    if (unit_art.empty()) fatal("the installation has no unit art");
    return without_art(animations, id);
}

} // namespace

const Animation& lookup_animation(UnitAnimations& animations, const Catalogue& unit_art,
                                  const std::vector<Proto>& protos, int id) {
    static const Animation nothing;
    const UnitAnimations::Shown* shown = find_by(animations.types, &UnitAnimations::Shown::type, id);
    if (!shown) {
        // A server can name any number of types that do not exist; they are not remembered without end.
        const Proto* proto = entry_at(protos, id);
        if (!proto && animations.types.size() >= max_unit_types_seen) return nothing;
        const int loaded =
            proto ? try_each_method(animations, unit_art, *proto, id) : without_art(animations, id);
        shown = &*animations.types.insert(animations.types.begin(), {id, loaded});
    }
    const UnitAnimations::Loaded* loaded = entry_at(animations.loaded, shown->loaded);
    return loaded ? loaded->animation : nothing;
}

} // namespace Vor_Art
