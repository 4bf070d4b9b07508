// The scan of the unit folders at the client's start, 20,000 against 5,000: a folder costs the same however
// many were found before it. So does an entry that leads back into the folder, as a link to "." does, and is
// looked up by a spelling that the folder lacks.
#include "client/art/catalogue.h"

#include <chrono>
#include <filesystem>

#include <fmt/core.h>

#include "ratio.h"
#include "tests/support/flic_files.h"
#include "tests/support/sandbox.h"

namespace {

using namespace Vor_Bench;
using namespace Vor_Test;

void write_unit_folders(const std::string& root, int count) {
    for (int unit = 0; unit < count; ++unit)
        write_file(fmt::format("{0}/art/units/U{1}/U{1}.ini", root, unit), unit_ini(100, "u.flc"));
}

void write_links_back(const std::string& root, int count) {
    namespace fs = std::filesystem;
    write_file(fmt::format("{}/art/units/U/U.ini", root), unit_ini(100, "u.flc"));
    for (int link = 0; link < count; ++link)
        fs::create_directory_symlink(".", fmt::format("{}/art/units/L{}", root, link));
    // A folder changed within two seconds of a listing is listed again for the next lookup.
    fs::last_write_time(root + "/art/units", fs::file_time_type::clock::now() - std::chrono::seconds(10));
}

void scan_in(const char* root) {
    std::filesystem::current_path(root);
    output_of([] { benchmark::DoNotOptimize(Vor_Art::scan_all_units()); });
    std::filesystem::current_path("..");
}

// A quarter as many for the baseline, scanned four times over.
void compare_scans(benchmark::State& run, void (*write)(const std::string& root, int count), int count) {
    const ScratchFolder folder;
    write("many", count);
    write("few", count / 4);
    compare(run, {.subject = [] { scan_in("many"); },
                  .baseline = [] { scan_in("few"); },
                  .limit = 1.5,
                  .baseline_scale = 4});
}

void unit_folders(benchmark::State& run) {
    compare_scans(run, write_unit_folders, 20'000);
}
COMPARISON(unit_folders);

void links_back(benchmark::State& run) {
    compare_scans(run, write_links_back, 8'000);
}
COMPARISON(links_back);

} // namespace
