#include "base/byte_reader.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/fatal.h"
#include "base/installation.h"

namespace Vor_Base {
namespace {

constexpr std::int64_t buffer_size = 1 << 16;

} // namespace

ByteReader::ByteReader(std::string_view written_path)
    : ByteReader(installation_path(written_path), written_path) {}

ByteReader::ByteReader(const std::filesystem::path& path, std::string_view name) : name_(name) {
    // Only a regular file is opened: a pipe or a device could block for ever, and has no size to weigh.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) fail(error.message());
    if (!std::filesystem::is_regular_file(status)) fail("not a regular file");
    size_ = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    if (error) fail(error.message());

    file_.open(path, std::ios::binary);
    if (!file_) fail(std::generic_category().message(errno));
    buffer_.resize(std::min(size_, buffer_size));
}

std::string ByteReader::read_chars(std::int64_t count) {
    if (count <= 0) return {};
    require(count);
    std::string text(count, '\0');
    for (char& c : text) c = static_cast<char>(read_byte());
    return text;
}

void ByteReader::drop_bytes(std::int64_t count) {
    if (count <= 0) return;
    require(count);
    skip_bytes(count);
}

void ByteReader::require(std::int64_t count) const {
    if (position_ < 0 || count > bytes_left()) fail("unexpected end of file");
}

void ByteReader::fail(std::string_view what) const {
    fatal("{}: {}", name_, what);
}

void ByteReader::fill_buffer() {
    require(1);
    const std::int64_t count = std::min(bytes_left(), buffer_size);
    if (!file_.seekg(position_).read(buffer_.data(), count)) fail("read error");
    buffer_begin_ = position_;
    buffer_end_ = position_ + count;
}

} // namespace Vor_Base
