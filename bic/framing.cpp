/*
 * Steps through a file by its tags, counts and lengths, and stops with a fatal error at one that
 * doesn't fit. Tags are compared as four-byte numbers, either in place or while searching forward.
 * Everything works on the one position of the ByteReader, so each call starts where the last one
 * ended.
 */
#include "bic/framing.h"

#include <algorithm>

#include "base/fatal.h"
#include "data/quoted_text.h"
#include "data/util.h"

namespace Vor_Bic {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

// A tag as read_u32 sees it.
std::uint32_t tag_number(std::string_view tag) {
    std::uint32_t number = 0;
    // Each turn moves the earlier characters down a byte, so the first of four ends up lowest:
    // "TILE" gives 0x454C4954. A tag must have exactly four characters.
    for (const char c : tag) number = number >> 8 | static_cast<std::uint32_t>(c) << 24;
    return number;
}

} // namespace

std::string read_tag(ByteReader& input) {
    return input.read_chars(tag_size);
}

void expect_tag(ByteReader& input, std::string_view tag) {
    // The look leaves the position in front of the tag, so a mismatch can still read the four
    // bytes for its message.
    if (!tag_follows(input, tag))
        fatal("wanted {}, found {}", quoted_text(tag), quoted_text(read_tag(input)));
    input.skip_bytes(tag_size);
}

bool tag_follows(ByteReader& input, std::string_view tag) {
    const auto next = static_cast<std::uint32_t>(input.read_u32());
    input.skip_bytes(-tag_size);
    return next == tag_number(tag);
}

void skip_past_tag(ByteReader& input, std::string_view tag) {
    const std::uint32_t wanted = tag_number(tag);
    std::uint32_t last_four = 0;
    // The window slides by one byte, so a tag is found at any offset, not only at multiples of
    // four.
    while (last_four != wanted) {
        if (input.bytes_left() <= 0) input.fail(fmt::format("unexpected end of file before \"{}\"", tag));
        last_four = last_four >> 8 | std::uint32_t{input.read_byte()} << 24;
    }
}

void skip_to_tag(ByteReader& input, std::string_view tag) {
    skip_past_tag(input, tag);
    input.skip_bytes(-tag_size);
}

int read_count(ByteReader& input, std::string_view what, int limit) {
    // Taken before the read, so that messages point at the count itself.
    const std::int64_t position = input.input_position();
    const int count = input.read_u32();
    // A negative count lists nothing, as the format has it; but what follows it is likely misread then, so a
    // failure after it names it.
    if (count < 0) {
        input.remark(fmt::format("after {} {} at byte {}, a count that is negative, read as none", count,
                                 what, position));
        return 0;
    }
    if (count > limit)
        input.fail(fmt::format("{} {} at byte {}, more than the limit of {}", count, what, position, limit));
    return count;
}

void too_many_tagged(const ByteReader& input, std::string_view tag, int limit) {
    input.fail(
        fmt::format("{} records at byte {}, more than the limit of {}", tag, input.input_position(), limit));
}

int read_length(ByteReader& input) {
    const int length = input.read_u32();
    if (length < 0) input.fail(fmt::format("negative length before byte {}", input.input_position()));
    return length;
}

void skip_block(ByteReader& input, std::string_view tag) {
    expect_tag(input, tag);
    input.skip_bytes(read_length(input));
}

void skip_section(ByteReader& input, std::string_view tag) {
    for (int left = read_count(input, fmt::format("{} records", tag), unbounded_count); left > 0; --left)
        input.drop_bytes(input.read_u32());
}

std::string fixed_text(ByteReader& input, int width) {
    const std::string bytes = input.read_chars(width);
    // Without a NUL the whole width is kept. The position moves by the full width either way.
    return Vor_Util::fold_accents(std::string_view(bytes).substr(0, bytes.find('\0')));
}

Fields Fields::after_items(std::int64_t item_bytes) const {
    // Three items of 4 bytes give 12, so the new offset 0 lies 16 bytes behind the old one.
    // Negative sizes count as 0.
    if (item_bytes > length_) input_.fail(fmt::format("the count at byte {} exceeds its record", start_));
    constexpr int count_size = 4;
    return Fields(at(count_size + std::max<std::int64_t>(item_bytes, 0)), length_);
}

} // namespace Vor_Bic
