/*
 * Lists the units of the installation by walking two folders and reading, for each name found
 * there, the INI file of that same name. A file's text goes through the parser into a ProtoAnim,
 * which joins one vector shared by both folders, while an Account adds up the memory the entries
 * keep. A bad file or a spent account ends the scan with a fatal error. The vector is turned round
 * at the very end, once all ids are given.
 */
#include "client/art/catalogue.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "base/byte_reader.h"
#include "base/fatal.h"
#include "base/installation.h"
#include "base/trace.h"
#include "data/config.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "data/util.h"
#include "platform/events.h"

namespace Vor_Art {

using namespace Vor_Base;
using namespace Vor_Config;

namespace {

// A carriage return before a line feed is dropped.
std::string read_text_file(std::string_view path) {
    ByteReader input(path);
    if (input.size() > max_ini_size)
        fatal("{}: the file of {} bytes passes the limit of {} bytes for an INI file",
              Vor_Data::console_text(path), input.size(), max_ini_size);
    std::string text;
    for (const char c : input.read_chars(input.size())) {
        // Looks back at what is already copied, so a lone carriage return stays, and of two before
        // a line feed only the second goes.
        if (c == '\n' && text.ends_with('\r')) text.pop_back();
        text += c;
    }
    return text;
}

[[noreturn]] void report_ini_error(const ParseFailure& failure, std::string_view path) {
    // The position of the error goes to the trace only; the fatal message names just the file.
    trace("parse error at {}\n", failure.report());
    fatal("{}: INI parser failed", Vor_Data::console_text(path));
}

// The values that an entry keeps of its INI file.
constexpr auto kept_values = std::to_array<std::pair<std::string_view, std::string ProtoAnim::*>>({
    {"BLANK", &ProtoAnim::blank_file},
    {"DEFAULT", &ProtoAnim::default_file},
});

std::int64_t entry_heap_bytes(const ProtoAnim& entry) {
    // Counts only what the strings keep outside the entry. The entry's own bytes are charged with
    // the vector's growth in scan_unit.
    std::int64_t bytes = heap_bytes(entry.name) + heap_bytes(entry.folder);
    for (const auto& [key, value] : kept_values) bytes += heap_bytes(entry.*value);
    return bytes;
}

// The ids count up from 1 in the order found, which the caller turns round: so no folder costs a look
// through those before it.
void scan_unit(std::vector<ProtoAnim>& catalogue, Account& kept, std::string_view folder,
               const std::string& name, std::string_view path) {
    trace("scanning unit : {}\n", Vor_Data::console_text(Vor_Util::fold_accents(name)));
    const std::string text = read_text_file(path);
    Parser in("", text);
    ProtoAnim entry = read_unit_ini(in);
    if (const auto& failure = in.failure()) report_ini_error(*failure, path);
    for (const auto& [key, value] : kept_values)
        if (std::ssize(entry.*value) > max_ini_value)
            fatal("{}: its line {}= passes the limit of {} bytes", Vor_Data::console_text(path), key,
                  max_ini_value);

    entry.id = static_cast<int>(catalogue.size()) + 1;
    entry.name = name;
    entry.folder = folder;
    const std::size_t room = catalogue.capacity();
    catalogue.push_back(std::move(entry));
    // Only growth is charged: an entry that fits into spare capacity costs just its strings, while
    // a step from 4 to 8 places charges four entries at once.
    const auto grown = static_cast<std::int64_t>((catalogue.capacity() - room) * sizeof(ProtoAnim));
    // The strings have been moved into the catalogue, so they are measured there and not in the
    // emptied entry.
    if (!kept.charge(grown + entry_heap_bytes(catalogue.back()))) fatal("{}", kept.refusal(path));
}

void scan_unit_folder(std::vector<ProtoAnim>& catalogue, Account& kept, std::string_view folder) {
    // A missing folder is no error; it just adds no entries.
    if (!is_installed_folder(folder)) return;
    // The standard leaves the order of a directory listing open, so the ids can differ from one
    // machine to another.
    for (const auto& listed : std::filesystem::directory_iterator(installation_path(folder))) {
        FFI_SDL::leave_if_asked();
        const std::string name = listed.path().filename();
        // Where file names ignore case, both suffixes find the same file. Stopping at the first
        // hit keeps the unit from being entered twice.
        for (const std::string_view suffix : {".INI", ".ini"}) {
            const std::string path = fmt::format(R"({0}\{1}\{1}{2})", folder, name, suffix);
            if (!is_installed_file(path)) continue;
            scan_unit(catalogue, kept, folder, name, path);
            break;
        }
    }
}

} // namespace

Account unit_folders_account() {
    return {"the unit folders together", max_unit_folder_bytes};
}

std::vector<ProtoAnim> scan_all_units(Account& kept) {
    std::vector<ProtoAnim> catalogue;
    trace("scanning CIV3 units ... \n");
    scan_unit_folder(catalogue, kept, unit_folder);
    trace("scanning CIV3PTW units ... \n");
    scan_unit_folder(catalogue, kept, second_unit_folder);
    // Three units end up with the ids 3, 2, 1 from front to back, so an entry's id is the size
    // less its index.
    std::ranges::reverse(catalogue);
    return catalogue;
}

std::vector<ProtoAnim> scan_all_units() {
    Account kept = unit_folders_account();
    return scan_all_units(kept);
}

} // namespace Vor_Art
