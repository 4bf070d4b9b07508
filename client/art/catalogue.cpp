#include "client/art/catalogue.h"

#include <algorithm>
#include <filesystem>

#include "base/byte_reader.h"
#include "base/fatal.h"
#include "base/installation.h"
#include "base/trace.h"
#include "data/config.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "data/record_lists.h"
#include "data/util.h"

namespace Vor_Art {

using namespace Vor_Base;
using namespace Vor_Config;

namespace {

// A carriage return before a line feed is dropped.
std::string read_text_file(std::string_view path) {
    ByteReader input(path);
    std::string text;
    for (const char c : input.read_chars(std::min<std::int64_t>(input.size(), max_ini_size))) {
        if (c == '\n' && text.ends_with('\r')) text.pop_back();
        text += c;
    }
    return text;
}

[[noreturn]] void report_ini_error(const ParseFailure& failure, std::string_view path) {
    trace("parse error at {}\n", failure.report());
    fatal("{}: INI parser failed", Vor_Data::console_text(path));
}

void scan_unit(std::vector<ProtoAnim>& catalogue, std::string_view folder, const std::string& name,
               std::string_view path) {
    trace("scanning unit : {}\n", Vor_Data::console_text(Vor_Util::fold_accents(name)));
    const std::string text = read_text_file(path);
    Parser in("", text);
    ProtoAnim entry = read_unit_ini(in);
    if (const auto& failure = in.failure()) report_ini_error(*failure, path);

    entry.id = Vor_Data::next_id(catalogue);
    entry.name = name;
    entry.folder = folder;
    Vor_Data::store_first(catalogue, std::move(entry));
}

void scan_unit_folder(std::vector<ProtoAnim>& catalogue, std::string_view folder) {
    if (!is_installed_folder(folder)) return;
    for (const auto& listed : std::filesystem::directory_iterator(installation_path(folder))) {
        const std::string name = listed.path().filename();
        for (const std::string_view suffix : {".INI", ".ini"}) {
            const std::string path = fmt::format(R"({0}\{1}\{1}{2})", folder, name, suffix);
            if (!is_installed_file(path)) continue;
            scan_unit(catalogue, folder, name, path);
            break;
        }
    }
}

} // namespace

std::vector<ProtoAnim> scan_all_units() {
    std::vector<ProtoAnim> catalogue;
    trace("scanning CIV3 units ... \n");
    scan_unit_folder(catalogue, unit_folder);
    trace("scanning CIV3PTW units ... \n");
    scan_unit_folder(catalogue, second_unit_folder);
    return catalogue;
}

} // namespace Vor_Art
