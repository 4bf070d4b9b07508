#include "base/staged_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal.h"

namespace Vor_Base {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view staging_prefix = ".staged-";
constexpr int staging_digits = 16; // the random part, in lower-case hex

bool is_lower_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Only the names that create_locked makes: another file that merely begins the same way is left alone.
bool is_staging_name(const std::string& name) {
    return std::ssize(name) == std::ssize(staging_prefix) + staging_digits &&
           name.starts_with(staging_prefix) &&
           std::all_of(name.begin() + std::ssize(staging_prefix), name.end(), is_lower_hex);
}

bool is_regular(int file) {
    struct stat status{};
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

std::string error_text(int error) {
    return std::generic_category().message(error);
}

} // namespace

StagedFile::StagedFile(std::filesystem::path destination) : destination_(std::move(destination)) {
    while (!create_locked()) {
    }
}

StagedFile::~StagedFile() {
    if (!staging_.empty()) std::remove(staging_.c_str());
}

// False when a sweep took the file before it was locked. The lock waits at most for that sweep.
bool StagedFile::create_locked() {
    std::random_device random;
    const std::uint64_t number = std::uint64_t{random()} << 32 | random();
    staging_ = destination_.parent_path() / fmt::format("{}{:0{}x}", staging_prefix, number, staging_digits);
    const int file = open(staging_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) fail();
    file_.reset(fdopen(file, "wb"));
    if (!file_) ::close(file);

    // Where the file system keeps no locks, no sweep can take one either, and so none removes the file.
    const bool locked = file_ && (flock(file, LOCK_EX) == 0 || errno == ENOLCK || errno == EOPNOTSUPP);
    struct stat status{};
    if (locked && fstat(file, &status) == 0) return status.st_nlink > 0;
    const int failure = errno;
    std::remove(staging_.c_str());
    errno = failure;
    fail();
}

void StagedFile::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) fail();
}

const std::filesystem::path& StagedFile::close() {
    if (std::fflush(file_.get()) != 0) fail();
    return staging_;
}

// The bytes reach the disk before the name does, and the name before the commit ends, or the commit says
// why not: after a crash of the system the destination holds the old file or the new one, whole. The lock
// goes only after the rename, so that no sweep meets the file unlocked.
std::string StagedFile::commit() {
    const fs::path& written = close();
    if (fdatasync(fileno(file_.get())) != 0) fail();
    if (std::rename(written.c_str(), destination_.c_str()) != 0) fail();
    staging_.clear();
    std::string trouble = sync_folder();
    if (close_file(file_.release()) != 0 && trouble.empty())
        trouble = fmt::format("the file could not be closed: {}", error_text(errno));
    return trouble;
}

std::string StagedFile::sync_folder() const {
    const fs::path folder = destination_.parent_path();
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return fmt::format("the folder could not be opened to sync it: {}", error_text(errno));
    // A file system that cannot sync a folder says so with EINVAL; the file is on the disk all the same.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    const int failure = errno;
    ::close(descriptor);
    return synced ? "" : fmt::format("the folder could not be synced: {}", error_text(failure));
}

// The system drops the lock of a process that dies, however it dies, so a staged file that can be locked
// has no writer left; or one that has only just made it, and finds it gone once it holds the lock. Only a
// regular file of a staged name is taken: a link, a pipe or a folder is none that a writer made.
void remove_abandoned_files(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!is_staging_name(entry->path().filename().native())) continue;
        const int file = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) continue;
        if (is_regular(file) && flock(file, LOCK_EX | LOCK_NB) == 0) std::remove(entry->path().c_str());
        ::close(file);
    }
}

void StagedFile::fail() const {
    fatal("cannot write {}: {}", destination_.native(), error_text(errno));
}

} // namespace Vor_Base
