// Paths inside the installation, whose files were named on a system that ignores case.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vor_Base {

// What the listings of the installation's folders keep together, their names included: an entry takes 64
// bytes, and its name twice more where it passes 15 bytes, so this leaves room for some million entries.
constexpr std::int64_t max_listing_bytes = std::int64_t{64} << 20;

// The entries of a folder whose names match one without regard to case, found by listing it once.
struct Spellings {
    std::vector<std::filesystem::path> names;
    std::int64_t listed = 0; // all the entries that the listing met

    // The one that a written path takes: an exact match, or else the least, or the name as written.
    std::filesystem::path meant(const std::filesystem::path& name) const;
};

// Lists the folder as it stands. An error ends the listing where it stands.
Spellings list_spellings(const std::filesystem::path& folder, const std::filesystem::path& name);

// The listings of the folders looked through, each kept while its folder's time of change stays what it was,
// and counted in bytes against a limit. A folder is known by its device and number, whatever path leads to
// it.
class FolderListings {
public:
    explicit FolderListings(std::int64_t limit = max_listing_bytes) : limit_(limit) {}

    // The least spelling in the folder that matches the name without regard to case, or the name as written.
    // Past the limit, a fatal error names the folder.
    std::filesystem::path spelling(const std::filesystem::path& folder, const std::filesystem::path& name);

    std::int64_t kept() const { return kept_; }

    // The least spelling of each name without regard to case, by the name in lower case.
    struct Listing {
        using Entry = std::pair<std::string, std::string>; // the name in lower case, and the least spelling
        std::vector<Entry> entries;
        std::chrono::nanoseconds changed{}; // the folder's time of change when it was listed
        std::int64_t bytes = 0;
    };

private:
    std::int64_t limit_ = 0;
    std::int64_t kept_ = 0;
    std::mutex mutex_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Listing> listed_;
};

// Finds the file that a written path means. Both '\' and '/' separate, and each component matches
// without regard to case, an exact match first. A component that matches nothing stays as written,
// so that opening the result fails in the ordinary way. An exact spelling is looked for on the disk; any
// other in the folder's listing, which all the lookups of the program share, so that a folder reached by
// many paths, or by links back into it, is listed once while it does not change.
std::filesystem::path installation_path(std::string_view written);

// Both answer no on any error.
bool is_installed_folder(std::string_view written);
bool is_installed_file(std::string_view written);

} // namespace Vor_Base
