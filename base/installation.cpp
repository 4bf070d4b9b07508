#include "base/installation.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "base/latin1.h"

namespace Vor_Base {
namespace {

namespace fs = std::filesystem;

fs::path matching_entry(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return name;
    return list_spellings(folder, name).meant(name);
}

} // namespace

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
