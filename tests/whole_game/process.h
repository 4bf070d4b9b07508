// A child process that never outlives the test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Vor_Test {

class Process {
public:
    // Runs in the working folder, with all its output in `log`.
    Process(const std::vector<std::string>& command, const std::filesystem::path& log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string output() const;

    // Waits until the text has appeared so many times.
    bool prints(std::string_view text, int times = 1) const;

    void signal(int number) const;

    // Waits for the end. -1 if that does not come, or comes by a signal.
    int exit_status();

private:
    std::filesystem::path log_;
    pid_t id_;
};

} // namespace Vor_Test
