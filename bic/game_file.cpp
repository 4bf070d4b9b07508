#include "bic/game_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "base/fatal.h"
#include "base/staged_file.h"
#include "base/tables.h"
#include "base/trace.h"
#include "bic/bic_sections.h"
#include "bic/explode.h"
#include "bic/framing.h"
#include "bic/sav_sections.h"
#include "bic/summary.h"
#include "data/limits.h"
#include "data/util.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Config;

namespace {

struct FileKind {
    std::string_view suffix;
    std::string_view label;
    std::string_view plain_head;
    void (*expect_head)(std::string_view head);
    void (*parser)(Reading&);
};

constexpr auto file_kinds = std::to_array<FileKind>({
    {".bic", "BIC", "BIC", expect_bic_head, bic_parser},
    {".bix", "BIC", "BIC", expect_bic_head, bic_parser},
    {".sav", "SAV", "CIV3", expect_sav_head, sav_parser},
});

// The seeds' message names neither the file nor what would have been read, so a line before it does.
[[noreturn]] void refuse_unknown_suffix(std::string_view name) {
    std::string suffixes;
    for (const FileKind& kind : file_kinds)
        suffixes += fmt::format("{}{}", suffixes.empty() ? "" : ", ", kind.suffix);
    trace("{}: only files named with one of {} are read, in either case\n", name, suffixes);
    fatal("unknow filename!");
}

// The kind's message says what the head should be, but not of which file; a line before it does, and why.
void expect_unpacked_head(const FileKind& kind, std::string_view name, std::string_view head) {
    try {
        kind.expect_head(head);
    } catch (const FatalError&) {
        if (Vor_Unpack::starts_imploded(head))
            trace("{}: it unpacks to a packed file, and a file packed twice is not read\n", name);
        else
            trace("{}: it unpacks to something other than a {} file\n", name, kind.label);
        throw;
    }
}

// The action is told each percent once, so that a file of many small sections costs it no more than a large
// one.
PositionCallback in_percent(const ProgressAction& progress, std::string_view stage, std::int64_t size) {
    return [&progress, stage, size, told = -1](std::int64_t position) mutable {
        const int percent = wrap32(position * 100 / std::max<std::int64_t>(size, 1));
        if (!progress || percent == told) return;
        told = percent;
        progress(percent, fmt::format("{} - {} % done", stage, percent));
    };
}

GameFile parse_with_progress(const FileKind& kind, ByteReader& input, const ProgressAction& progress) {
    const PositionCallback report = in_percent(progress, "parsing", input.size());
    Reading reading{.input = input, .progress_report = report};
    kind.parser(reading);
    return std::move(reading.file);
}

// The progress is told in percent of the packed bytes. The first block must begin with the kind's head, and
// no block may take the copy past its limit: both are checked before the block is written.
void unpack_with_progress(const FileKind& kind, ByteReader& packed, std::string_view name, StagedFile& copy,
                          const ProgressAction& progress) {
    std::int64_t unpacked = 0;
    const auto write_block = [&](std::string_view bytes) {
        if (unpacked == 0) expect_unpacked_head(kind, name, bytes.substr(0, tag_size));
        unpacked += std::ssize(bytes);
        if (unpacked > max_unpacked_size)
            packed.fail(fmt::format("unpacks to more than the limit of {} bytes", max_unpacked_size));
        copy.write(bytes);
    };
    Vor_Unpack::explode(packed, write_block, in_percent(progress, "unpacking", packed.size()));
}

// The copy replaces only an earlier copy: a file of its name that holds anything else, such as a save that an
// older version let a player make under that name, is not the game's to replace.
void require_own_copy() {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(unpacked_file, error))) return;
    ByteReader earlier(std::filesystem::path(unpacked_file), unpacked_file);
    const std::string head = earlier.read_chars(std::min<std::int64_t>(earlier.size(), tag_size));
    if (std::ranges::none_of(file_kinds,
                             [&](const FileKind& kind) { return head.starts_with(kind.plain_head); }))
        fatal("{} holds no copy that the game unpacked, and stays as it is", unpacked_file);
}

// The copy gets its name last, so that another program in the same folder never meets half of it. Once it
// has, the file is read and the copy whole, so what fails after that is only said.
GameFile unpack_and_parse(const FileKind& kind, ByteReader& packed, std::string_view name,
                          const ProgressAction& progress) {
    require_own_copy();
    StagedFile copy(unpacked_file);
    unpack_with_progress(kind, packed, name, copy, progress);
    ByteReader input(copy.close(), fmt::format("{} (unpacked)", name));
    GameFile file = parse_with_progress(kind, input, progress);
    if (const std::string trouble = copy.commit(); !trouble.empty())
        trace("{} is written, but {}\n", unpacked_file, trouble);
    return file;
}

} // namespace

GameFile read_game_file(std::string_view name, const ProgressAction& progress) {
    const FileKind* kind = find_by(file_kinds, &FileKind::suffix, Vor_Util::file_suffix(name));
    if (!kind) refuse_unknown_suffix(name);

    trace("parsing file \"{}\"\n", name);
    remove_abandoned_files(std::filesystem::path(unpacked_file).parent_path());
    ByteReader input(name);
    const std::string head = read_tag(input);
    const bool plain = head.starts_with(kind->plain_head);
    if (!plain && !Vor_Unpack::starts_imploded(head))
        input.fail("neither a plain game file nor a packed one");
    // A record takes as little as the four bytes of its length, so the file's size bounds the reading's time.
    if (plain && input.size() > max_unpacked_size)
        input.fail(fmt::format("it is {} bytes long, more than the limit of {} bytes", input.size(),
                               max_unpacked_size));
    input.seek(0);
    trace("detected {} {}\n", plain ? "uncompressed" : "compressed", kind->label);

    GameFile file =
        plain ? parse_with_progress(*kind, input, progress) : unpack_and_parse(*kind, input, name, progress);
    trace("{}\n", show_game_file(file));
    return file;
}

} // namespace Vor_Bic
