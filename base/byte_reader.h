// The checked, buffered reader that every binary file is read through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/owned.h"

namespace Vor_Base {

// Numbers are little-endian. Every failure, reading past the end included, is a fatal error that
// names the file.
class ByteReader {
public:
    // Opens a file of the installation.
    explicit ByteReader(std::string_view written_path);
    // Opens any file; errors call it `name`.
    ByteReader(const std::filesystem::path& path, std::string_view name);

    std::uint8_t read_byte() {
        if (position_ < buffer_begin_ || position_ >= buffer_end_) fill_buffer();
        return static_cast<std::uint8_t>(buffer_[position_++ - buffer_begin_]);
    }

    int read_u16() {
        const int low = read_byte();
        return low | read_byte() << 8;
    }

    // All 32 bits, taken as a signed number.
    int read_u32() {
        const int low = read_u16();
        return low | read_u16() << 16;
    }

    // For both, a count of 0 or less reads nothing, and one that the file cannot satisfy fails at once.
    std::string read_chars(std::int64_t count);
    void drop_bytes(std::int64_t count);

    // Moving past the end is no error until something is read there.
    void seek(std::int64_t position) { position_ = position; }
    void skip_bytes(std::int64_t count) { position_ += count; }

    std::int64_t input_position() const { return position_; }
    std::int64_t size() const { return size_; }
    std::int64_t bytes_left() const { return size_ - position_; }

    // Fails unless `count` more bytes lie ahead.
    void require(std::int64_t count) const;
    [[noreturn]] void fail(std::string_view what) const;

    // Something odd that was let pass, which a later failure names after its own reason, as it may be the
    // cause. The first one stays.
    void remark(std::string text) {
        if (remark_.empty()) remark_ = std::move(text);
    }

private:
    void fill_buffer();

    std::string name_;
    std::string remark_;
    OwnedDescriptor file_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    std::vector<char> buffer_;
    std::int64_t buffer_begin_ = 0;
    std::int64_t buffer_end_ = 0;
};

} // namespace Vor_Base
