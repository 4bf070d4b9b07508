#include "server/save_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include <fmt/core.h>

#include "base/byte_reader.h"
#include "base/fatal.h"
#include "base/installation.h"
#include "base/latin1.h"
#include "base/staged_file.h"
#include "bic/game_file.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "server/console_share.h"
#include "server/costly_share.h"
#include "server/listings.h"

namespace Vor_Server {

using namespace Vor_Base;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view save_file_head = "game game ";

constexpr std::array saved_listings = {
    list_game,    list_packed_tiles, list_protos, list_races, list_buildings,
    list_players, list_terrains,     list_techs,  list_units, list_cities,
};

void require_plain_name(const std::string& name) {
    const bool has_separator = name.find_first_of("/\\") != std::string::npos;
    if (name.empty() || name.starts_with('.') || has_separator || has_control(name))
        fatal("not a plain file name");
}

// The folder is listed once, for a line of the share for each entry: a large folder is costly to look
// through.
Spellings look_up(ServerState& state, int slot, const std::string& name) {
    Spellings found = list_spellings(".", name);
    charge_costly(state, slot, found.listed);
    if (fs::is_symlink(found.meant(name))) fatal("it is a symbolic link");
    return found;
}

bool is_save_file(const fs::path& path) {
    if (fs::is_symlink(path) || !fs::is_regular_file(path) || fs::file_size(path) < save_file_head.size())
        return false;
    ByteReader input(path, path.native());
    return input.read_chars(std::ssize(save_file_head)) == save_file_head;
}

// The installation's paths ignore case, so another spelling would be enough to hide one of its files.
void require_free_name(const Spellings& taken) {
    for (const fs::path& spelling : taken.names)
        if (!is_save_file(spelling)) fatal("{} is not a save file", spelling.native());
}

// The unpacked copy of a compressed scenario takes that name, and would replace the save without a word.
// Every spelling is refused, since the installation's paths ignore case.
void require_own_name(const std::string& name) {
    if (lower_case(name) == Vor_Bic::unpacked_file)
        fatal("{} is where the game unpacks a compressed file", Vor_Bic::unpacked_file);
}

// Saving again under a name replaces a file, but a new name makes one more.
void require_allowed_name(const ServerState& state, int slot, const std::string& name) {
    const std::set<std::string>& written = state.saved_names[slot];
    if (!written.contains(name) && std::ssize(written) >= Vor_Config::max_saved_names)
        fatal("player {} has saved under {} names, the most in one run", slot, Vor_Config::max_saved_names);
}

// Made once for both the count and the file, since each copies the units and cities.
std::vector<Listing> saved_lines(const ServerState& state) {
    std::vector<Listing> lines;
    lines.reserve(saved_listings.size());
    for (const ListingMaker list : saved_listings) lines.push_back(list(state));
    return lines;
}

std::int64_t line_count(const std::vector<Listing>& listings) {
    std::int64_t count = 0;
    for (const Listing& lines : listings) count += lines.count;
    return count;
}

// Gives what went wrong once the file had taken its name, if anything did.
std::string write_save_file(const std::vector<Listing>& listings, const std::string& name) {
    StagedFile file(name);
    for (const Listing& lines : listings) {
        for (int index = 0; index < lines.count; ++index) file.write(lines.line(index) + '\n');
    }
    return file.commit();
}

constexpr std::string_view done = " done.\n";

// Runs the work on the named file, and gives the end of its console line: the work's own, or the failure.
std::string outcome(const std::string& name, const std::function<std::string()>& work) {
    try {
        require_plain_name(name);
        return work();
    } catch (const std::runtime_error& error) {
        return fmt::format(" failed : {}\n", error.what());
    }
}

// Every end, a refusal before any check included, draws on the slot's allowance for the console.
void report_attempt(ServerState& state, int slot, std::string_view doing, const std::string& name,
                    std::string_view result, std::string_view after = {}) {
    report_for(state, slot, fmt::format("{} {} ...{}{}", doing, Vor_Data::console_text(name), result, after));
}

} // namespace

// A save that fails while it writes has cost as much as one that succeeds. Once the file has its name, the
// old one is gone and the new one is there to stay, so it takes one of the slot's names whatever follows.
void save_game(ServerState& state, int slot, const std::string& name) {
    if (!costly_may_run(state, slot)) return;
    const std::string result = outcome(name, [&] {
        require_own_name(name);
        require_allowed_name(state, slot, name);
        require_free_name(look_up(state, slot, name));
        const std::vector<Listing> lines = saved_lines(state);
        charge_costly(state, slot, line_count(lines));
        const std::string trouble = write_save_file(lines, name);
        state.saved_names[slot].insert(name);
        return trouble.empty() ? std::string(done) : fmt::format(" saved, but {}\n", trouble);
    });
    report_attempt(state, slot, "saving", name, result);
}

void load_game(ServerState& state, int slot, const std::string& name) {
    if (!costly_may_run(state, slot)) return;
    const std::string result = outcome(name, [&] {
        const ByteReader opened(look_up(state, slot, name).meant(name), name);
        return std::string(done);
    });
    report_attempt(state, slot, "loading", name, result,
                   result == done ? "nothing was restored : the game goes on as it was\n" : "");
}

} // namespace Vor_Server
