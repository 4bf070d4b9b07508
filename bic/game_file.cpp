#include "bic/game_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/fatal.h"
#include "base/staged_file.h"
#include "base/tables.h"
#include "base/trace.h"
#include "bic/bic_sections.h"
#include "bic/explode.h"
#include "bic/framing.h"
#include "bic/sav_sections.h"
#include "bic/summary.h"
#include "data/util.h"

namespace Vor_Bic {

using namespace Vor_Base;

namespace {

constexpr std::string_view unpacked_file = "tmp.dat";

struct FileKind {
    std::string_view suffix;
    std::string_view label;
    std::string_view plain_head;
    void (*parser)(Reading&);
};

constexpr auto file_kinds = std::to_array<FileKind>({
    {".bic", "BIC", "BIC", bic_parser},
    {".bix", "BIC", "BIC", bic_parser},
    {".sav", "SAV", "CIV3", sav_parser},
});

PositionCallback in_percent(const ProgressAction& progress, std::string_view stage, std::int64_t size) {
    return [&progress, stage, size](std::int64_t position) {
        if (!progress) return;
        const int percent = wrap32(position * 100 / std::max<std::int64_t>(size, 1));
        progress(percent, fmt::format("{} - {} % done", stage, percent));
    };
}

GameFile parse_with_progress(const FileKind& kind, ByteReader& input, const ProgressAction& progress) {
    const PositionCallback report = in_percent(progress, "parsing", input.size());
    Reading reading{.input = input, .progress_report = report};
    kind.parser(reading);
    return std::move(reading.file);
}

// The progress is told in percent of the packed bytes.
void unpack_with_progress(ByteReader& packed, StagedFile& copy, const ProgressAction& progress) {
    Vor_Unpack::explode(
        packed, [&](std::string_view bytes) { copy.write(bytes); },
        in_percent(progress, "unpacking", packed.size()));
}

// The copy gets its name last, so that another program in the same folder never meets half of it.
GameFile unpack_and_parse(const FileKind& kind, ByteReader& packed, std::string_view name,
                          const ProgressAction& progress) {
    StagedFile copy(unpacked_file);
    unpack_with_progress(packed, copy, progress);
    ByteReader input(copy.close(), fmt::format("{} (unpacked)", name));
    GameFile file = parse_with_progress(kind, input, progress);
    copy.commit();
    return file;
}

} // namespace

GameFile read_game_file(std::string_view name, const ProgressAction& progress) {
    const FileKind* kind = find_by(file_kinds, &FileKind::suffix, Vor_Util::file_suffix(name));
    if (!kind) fatal("unknow filename!");

    trace("parsing file \"{}\"\n", name);
    ByteReader input(name);
    const bool plain = read_tag(input).starts_with(kind->plain_head);
    input.seek(0);
    trace("detected {} {}\n", plain ? "uncompressed" : "compressed", kind->label);

    GameFile file =
        plain ? parse_with_progress(*kind, input, progress) : unpack_and_parse(*kind, input, name, progress);
    trace("{}\n", show_game_file(file));
    return file;
}

} // namespace Vor_Bic
