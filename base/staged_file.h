// A file that appears under its name whole, or not at all.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/owned.h"

namespace Vor_Base {

// Written under a fresh hidden name beside its destination, and removed again unless it is committed. The
// writer holds a lock on it until then. A commit holds across a crash of the system. Every failure until the
// file takes its name is a fatal error that names the destination, and leaves the old file, or none.
class StagedFile {
public:
    explicit StagedFile(std::filesystem::path destination);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    void write(std::string_view bytes);

    // Ends the writing and tells where the bytes can be read back before the commit.
    const std::filesystem::path& close();

    // Once the file has taken its name, the old one is gone, so what fails after that is no fatal error: the
    // answer says it, such as a folder that could not be synced, which a crash of the system may undo. It is
    // empty when all went well.
    [[nodiscard]] std::string commit();

private:
    static int close_file(std::FILE* file) { return std::fclose(file); }
    bool create_locked();
    std::string sync_folder() const;
    [[noreturn]] void fail() const;

    std::filesystem::path destination_;
    std::filesystem::path staging_;
    // Open, and so locked, until the staged name is gone.
    Owned<std::FILE, close_file> file_;
};

// Removes the staged files in a folder that no writer holds: what a killed one left.
void remove_abandoned_files(const std::filesystem::path& folder);

} // namespace Vor_Base
