/*
 * Fills one folder with the whole starter installation. write_installation claims the folder, then
 * makes the bytes of each file in memory and hands them through one lambda to write_file, which
 * makes the folders in between, stages the bytes and commits them. The files go out one by one, so
 * a failure leaves the earlier ones in place; the mark that claim left lets the next run start
 * over in the same folder.
 */
#include "starter/installation.h"

#include <algorithm>
#include <fstream>

#include "base/fatal.h"
#include "base/staged_file.h"
#include "data/art_layout.h"
#include "starter/animations.h"
#include "starter/bic_files.h"
#include "starter/fonts.h"
#include "starter/ground.h"
#include "starter/image_files.h"
#include "starter/rules.h"
#include "starter/sheets.h"
#include "starter/title.h"

namespace Vor_Starter {

using namespace Vor_Base;
using namespace Vor_Config;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view mark_file = ".strandholm-starter";

// The mark comes before everything else, so that a run that was cut short can be done again.
void claim(const fs::path& folder) {
    // A marked folder passes whatever else it holds, so files added later do not block a new run.
    if (fs::exists(folder / mark_file)) return;
    // A plain file at this path is refused as well, while a missing path passes and is created
    // below.
    if (fs::exists(folder) && !(fs::is_directory(folder) && fs::is_empty(folder)))
        fatal("{} is neither an empty folder nor starter content: nothing was written", folder.native());

    fs::create_directories(folder);
    if (!std::ofstream(folder / mark_file)) fatal("cannot write into {}", folder.native());
}

void write_file(const fs::path& folder, std::string name, std::string_view bytes) {
    // Names may come with backslashes, but parent_path needs real separators to find the folders
    // in between.
    std::ranges::replace(name, '\\', '/');
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());

    // A run that stops here is done again by the next, as after any error.
    StagedFile file(path);
    file.write(bytes);
    if (const std::string trouble = file.commit(); !trouble.empty())
        fatal("{} is written, but {}", path.native(), trouble);
}

} // namespace

void write_installation(const fs::path& folder) {
    claim(folder);
    const auto write = [&](std::string_view name, std::string_view bytes) {
        write_file(folder, std::string(name), bytes);
    };

    write(rules_file, rules_bic());
    write(default_scenario_file, scenario_bic(make_island()));
    write(font_file, text_font());
    write(console_font_file, png_file(console_font()));

    write(title_file, pcx_file(to_picture(title())));
    write(fog_file, pcx_file(fog_sheet()));
    for (const auto& [index, path] : art_files) write(path, pcx_file(to_picture(art_sheet(index))));

    write(cursor_file, flc_file(cursor_animation()));
    for (int owner = 0; owner < palette_count; ++owner)
        write(palette_file(owner), pcx_file(owner_palette(owner)));
    for (const UnitType& type : unit_types()) {
        // For Wagoner this is the unit folder, then Wagoner\Wagoner, to which each of the two
        // endings is added.
        const std::string stem = fmt::format(R"({0}\{1}\{1})", unit_folder, type.name);
        write(stem + ".ini", unit_ini(fmt::format("{}.flc", type.name)));
        write(stem + ".flc", flc_file(unit_animation(type.look)));
    }
}

} // namespace Vor_Starter
