// Paths inside the installation, whose files were named on a system that ignores case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Vor_Base {

// The entries of a folder whose names match one without regard to case, found by listing it once.
struct Spellings {
    std::vector<std::filesystem::path> names;
    std::int64_t listed = 0; // all the entries that the listing met

    // The one that a written path takes: an exact match, or else the least, or the name as written.
    std::filesystem::path meant(const std::filesystem::path& name) const;
};

// An error ends the listing where it stands.
Spellings list_spellings(const std::filesystem::path& folder, const std::filesystem::path& name);

// Finds the file that a written path means. Both '\' and '/' separate, and each component matches
// without regard to case, an exact match first. A component that matches nothing stays as written,
// so that opening the result fails in the ordinary way.
std::filesystem::path installation_path(std::string_view written);

// Both answer no on any error.
bool is_installed_folder(std::string_view written);
bool is_installed_file(std::string_view written);

} // namespace Vor_Base
