#include "base/byte_reader.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal.h"
#include "base/installation.h"

namespace Vor_Base {
namespace {

constexpr std::int64_t buffer_size = 1 << 16;

} // namespace

ByteReader::ByteReader(std::string_view written_path)
    : ByteReader(installation_path(written_path), written_path) {}

ByteReader::ByteReader(const std::filesystem::path& path, std::string_view name) : name_(name) {
    // Opened without waiting and only then looked at, so that a pipe or a device, which could block for ever
    // and has no size to weigh, is refused whatever stood at the path a moment before.
    file_ = OwnedDescriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status{};
    if (file_.get() < 0 || fstat(file_.get(), &status) != 0) fail(std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode)) fail("not a regular file");
    size_ = status.st_size;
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
    if (remark_.empty()) fatal("{}: {}", name_, what);
    fatal("{}: {}, {}", name_, what, remark_);
}

void ByteReader::fill_buffer() {
    require(1);
    const std::int64_t count = std::min(bytes_left(), buffer_size);
    if (pread(file_.get(), buffer_.data(), count, position_) != count) fail("read error");
    buffer_begin_ = position_;
    buffer_end_ = position_ + count;
}

} // namespace Vor_Base
