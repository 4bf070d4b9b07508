// Paths inside the installation, whose files were named on a system that ignores case.
#pragma once

#include <filesystem>
#include <string_view>

namespace Vor_Base {

// Finds the file that a written path means. Both '\' and '/' separate, and each component matches
// without regard to case, an exact match first. A component that matches nothing stays as written,
// so that opening the result fails in the ordinary way.
std::filesystem::path installation_path(std::string_view written);

// Both answer no on any error.
bool is_installed_folder(std::string_view written);
bool is_installed_file(std::string_view written);

} // namespace Vor_Base
