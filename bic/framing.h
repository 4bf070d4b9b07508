// Tags, lengths and fixed fields: what both kinds of game file are made of.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/byte_reader.h"

namespace Vor_Bic {

constexpr int tag_size = 4;

std::string read_tag(Vor_Base::ByteReader& input);
void expect_tag(Vor_Base::ByteReader& input, std::string_view tag);

// Looks at the next four bytes without taking them. The file must have them.
bool tag_follows(Vor_Base::ByteReader& input, std::string_view tag);

// Both search forward. One stops behind the tag, the other at its first byte.
void skip_past_tag(Vor_Base::ByteReader& input, std::string_view tag);
void skip_to_tag(Vor_Base::ByteReader& input, std::string_view tag);

// A count that a list is made by. More than `limit` is an error, which says what was counted. A negative one
// is read as none, and a failure of the reading after it names it.
int read_count(Vor_Base::ByteReader& input, std::string_view what, int limit);

// A length that the position will move by. A negative one would lead back over what has been read.
int read_length(Vor_Base::ByteReader& input);

// A tag, a length and that many bytes.
void skip_block(Vor_Base::ByteReader& input, std::string_view tag);

// The limit of a count whose items are skipped: each takes at least four bytes, so the file's size bounds it.
constexpr int unbounded_count = std::numeric_limits<int>::max();

// A count, and for each record a length and that many bytes.
void skip_section(Vor_Base::ByteReader& input, std::string_view tag);

// The bytes up to the first NUL, with their accents folded.
std::string fixed_text(Vor_Base::ByteReader& input, int width);

// The fields of one record, by their offset from its start. A record may be shorter than its layout; the
// fields beyond its end then come from the bytes that follow it.
class Fields {
public:
    explicit Fields(Vor_Base::ByteReader& input, int length = 0)
        : input_(input), start_(input.input_position()), length_(length) {}

    int byte(int offset) const { return at(offset).read_byte(); }
    int u16(int offset) const { return at(offset).read_u16(); }
    int u32(int offset) const { return at(offset).read_u32(); }
    std::uint32_t mask(int offset) const { return static_cast<std::uint32_t>(u32(offset)); }
    std::string text(int offset, int width) const { return fixed_text(at(offset), width); }
    int count(int offset, std::string_view what, int limit) const {
        return read_count(at(offset), what, limit);
    }

    // The fields behind the items of a count at offset 0, numbered from there. Items that alone exceed the
    // record are an error, or short records could read the same bytes over and over.
    Fields after_items(std::int64_t item_bytes) const;

private:
    Vor_Base::ByteReader& at(std::int64_t offset) const {
        input_.seek(start_ + offset);
        return input_;
    }

    Vor_Base::ByteReader& input_;
    std::int64_t start_;
    int length_;
};

// A length and a record. The position ends behind that length, whatever the reader took.
template <class Record>
Record read_framed(Vor_Base::ByteReader& input, Record (*read_record)(const Fields&)) {
    const int length = read_length(input);
    const std::int64_t end = input.input_position() + length;
    Record record = read_record(Fields(input, length));
    input.seek(end);
    return record;
}

template <class Record>
std::vector<Record> read_counted_records(Vor_Base::ByteReader& input, std::string_view tag, int limit,
                                         Record (*read_record)(const Fields&)) {
    std::vector<Record> records;
    for (int left = read_count(input, fmt::format("{} records", tag), limit); left > 0; --left)
        records.push_back(read_framed(input, read_record));
    return records;
}

[[noreturn]] void too_many_tagged(const Vor_Base::ByteReader& input, std::string_view tag, int limit);

// For as long as the tag comes next, takes it and reads one record; more than `limit` records are an error.
template <class Record>
std::vector<Record> many_tagged(Vor_Base::ByteReader& input, std::string_view tag, int limit,
                                Record (*read_record)(Vor_Base::ByteReader&)) {
    std::vector<Record> records;
    while (tag_follows(input, tag)) {
        if (std::ssize(records) == limit) too_many_tagged(input, tag, limit);
        input.skip_bytes(tag_size);
        records.push_back(read_record(input));
    }
    return records;
}

} // namespace Vor_Bic
