#include "base/installation.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "base/fatal.h"
#include "base/latin1.h"

namespace Vor_Base {
namespace {

namespace fs = std::filesystem;

// A folder changed within this time of its listing might not show the next change in its time of change, on
// a file system that keeps times coarsely (FAT keeps them to two seconds): such a listing is used only once.
// A time of change ahead of the clock is kept, since the next change sets it to the clock's time.
constexpr std::chrono::nanoseconds coarsest_file_time = std::chrono::seconds(2);

using Listing = FolderListings::Listing;
using FolderKey = std::pair<std::uint64_t, std::uint64_t>;

// What a text keeps on the heap, as the allocator counts it: a block takes 8 bytes beside what was asked
// for, rounded up to 16, and a short text lies in the string itself.
std::int64_t heap_bytes(const std::string& text) {
    if (text.capacity() <= std::string().capacity()) return 0;
    const auto asked = static_cast<std::int64_t>(text.capacity()) + 1;
    return (asked + 8 + 15) / 16 * 16;
}

// A node of the map of listings takes four pointers and a colour beside its pair.
constexpr std::int64_t map_node_bytes = 48 + sizeof(std::pair<const FolderKey, Listing>);

std::chrono::nanoseconds time_of(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::chrono::nanoseconds now() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return time_of(time);
}

Listing list_folder(const fs::path& folder) {
    Listing listing;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().native();
        listing.entries.emplace_back(lower_case(name), std::move(name));
    }
    std::ranges::sort(listing.entries);
    const auto [first, last] = std::ranges::unique(listing.entries, {}, &Listing::Entry::first);
    listing.entries.erase(first, last);
    listing.entries.shrink_to_fit();

    listing.bytes = map_node_bytes + std::ssize(listing.entries) * std::int64_t{sizeof(Listing::Entry)};
    for (const auto& [folded, least] : listing.entries)
        listing.bytes += heap_bytes(folded) + heap_bytes(least);
    return listing;
}

fs::path least_spelling(const Listing& listing, const fs::path& name) {
    const std::string wanted = lower_case(name.native());
    const auto found = std::ranges::lower_bound(listing.entries, wanted, {}, &Listing::Entry::first);
    return found != listing.entries.end() && found->first == wanted ? fs::path(found->second) : name;
}

// The installation's lookups of the whole program share one.
FolderListings& run_listings() {
    static FolderListings listings;
    return listings;
}

fs::path matching_entry(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return name;
    return run_listings().spelling(folder.empty() ? "." : folder, name);
}

} // namespace

fs::path FolderListings::spelling(const fs::path& folder, const fs::path& name) {
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return name;
    const FolderKey key{status.st_dev, status.st_ino};
    const std::chrono::nanoseconds changed = time_of(status.st_mtim);

    const std::scoped_lock lock(mutex_);
    const auto kept = listed_.find(key);
    if (kept != listed_.end() && kept->second.changed == changed) return least_spelling(kept->second, name);
    if (kept != listed_.end()) {
        kept_ -= kept->second.bytes;
        listed_.erase(kept);
    }
    const std::chrono::nanoseconds started = now();
    Listing listing = list_folder(folder);
    if (changed > started - coarsest_file_time && changed < started + coarsest_file_time)
        return least_spelling(listing, name);
    if (listing.bytes > limit_ - kept_)
        fatal("{}: the listings of the installation's folders pass the limit of {} bytes", folder.native(),
              limit_);
    listing.changed = changed;
    kept_ += listing.bytes;
    return least_spelling(listed_.emplace(key, std::move(listing)).first->second, name);
}

// Among several spellings the least wins, whatever order the folder lists them in.
fs::path Spellings::meant(const fs::path& name) const {
    if (names.empty() || std::ranges::find(names, name) != names.end()) return name;
    return std::ranges::min(names);
}

Spellings list_spellings(const fs::path& folder, const fs::path& name) {
    const std::string wanted = lower_case(name.native());
    Spellings found;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error)) {
        ++found.listed;
        fs::path candidate = entry->path().filename();
        if (lower_case(candidate.native()) == wanted) found.names.push_back(std::move(candidate));
    }
    return found;
}

fs::path installation_path(std::string_view written) {
    std::string slashed(written);
    std::ranges::replace(slashed, '\\', '/');

    fs::path found;
    for (const fs::path& component : fs::path(slashed)) found /= matching_entry(found, component);
    return found;
}

bool is_installed_folder(std::string_view written) {
    std::error_code error;
    return fs::is_directory(installation_path(written), error);
}

bool is_installed_file(std::string_view written) {
    std::error_code error;
    return fs::is_regular_file(installation_path(written), error);
}

} // namespace Vor_Base
