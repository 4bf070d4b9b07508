#include "base/staged_file.h"

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include "base/fatal.h"

namespace Vor_Base {

StagedFile::StagedFile(std::filesystem::path destination) : destination_(std::move(destination)) {
    std::random_device random;
    staging_ = destination_.parent_path() / fmt::format(".staged-{:08x}{:08x}", random(), random());
    file_.reset(std::fopen(staging_.c_str(), "wbx"));
    if (!file_) fail();
}

StagedFile::~StagedFile() {
    if (!staging_.empty()) std::remove(staging_.c_str());
}

void StagedFile::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) fail();
}

const std::filesystem::path& StagedFile::close() {
    if (file_ && close_file(file_.release()) != 0) fail();
    return staging_;
}

void StagedFile::commit() {
    if (std::rename(close().c_str(), destination_.c_str()) != 0) fail();
    staging_.clear();
}

void StagedFile::fail() const {
    fatal("cannot write {}: {}", destination_.native(), std::generic_category().message(errno));
}

} // namespace Vor_Base
