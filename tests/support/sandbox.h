// A working folder and a standard output of one's own.
#pragma once

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vor_Test {

// A fresh temporary folder, which is the working folder for as long as this lives.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

// Sends standard output, or another stream, to a file for as long as this lives.
class RedirectedOutput {
public:
    explicit RedirectedOutput(const std::filesystem::path& file, std::FILE* stream = stdout);
    RedirectedOutput(const RedirectedOutput&) = delete;
    RedirectedOutput& operator=(const RedirectedOutput&) = delete;
    ~RedirectedOutput();

private:
    std::FILE* stream_;
    int original_;
};

// What an action writes to standard output.
std::string output_of(const std::function<void()>& action);

// What an action writes to standard error.
std::string errors_of(const std::function<void()>& action);

// The text of the fatal error that an action ends in, or "no error".
std::string error_of(const std::function<void()>& action);

// Runs the action while no file may grow beyond `room` bytes, as on a disk that is full.
void with_full_disk(std::size_t room, const std::function<void()>& action);

// From here on, in this process, the system call fails with the error, as a broken disk would, or a file
// system that cannot do it.
void refuse_system_call(int number, int error = EIO);

// What an action gives, or the fatal error that it ends in, when it runs in a child process: for an action
// that changes the process for good, such as a refused system call.
std::string in_child_process(const std::function<std::string()>& action);

// Makes the folders on the way.
void write_file(const std::filesystem::path& path, std::string_view bytes);
std::string read_file(const std::filesystem::path& path);

// The names in a folder, sorted.
std::vector<std::string> list_folder(const std::filesystem::path& folder = ".");

// Each without its line end.
std::vector<std::string> split_lines(std::string_view text, std::string_view line_end = "\n");

} // namespace Vor_Test
