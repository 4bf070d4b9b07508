// The starter content: a whole installation of our own, the same bytes every time.
#pragma once

#include <filesystem>

namespace Vor_Starter {

// Makes the folder if need be. One that it wrote before is written anew, and keeps whatever else it holds;
// any other folder that is not empty is a fatal error.
void write_installation(const std::filesystem::path& folder);

} // namespace Vor_Starter
