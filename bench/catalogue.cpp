// The scan of the unit folders at the client's start, 20,000 against 5,000: a folder costs the same however
// many were found before it.
#include "client/art/catalogue.h"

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

void scan_in(const char* root) {
    std::filesystem::current_path(root);
    output_of([] { benchmark::DoNotOptimize(Vor_Art::scan_all_units()); });
    std::filesystem::current_path("..");
}

void unit_folders(benchmark::State& run) {
    const ScratchFolder folder;
    write_unit_folders("many", 20'000);
    write_unit_folders("few", 5'000);
    compare(run, {.subject = [] { scan_in("many"); },
                  .baseline = [] { scan_in("few"); },
                  .limit = 1.5,
                  .baseline_scale = 4});
}
COMPARISON(unit_folders);

} // namespace
