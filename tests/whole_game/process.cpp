/*
 * Forks a child whose output goes to a log file, then follows it through that file and waitpid.
 * The process id is the only state: signals and waits act while it is positive, and it drops to 0
 * once the child is reaped.
 */
#include "process.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fatal.h"
#include "tests/support/peer.h"
#include "tests/support/sandbox.h"

namespace Vor_Test {
namespace {

[[noreturn]] void become(std::vector<std::string> command, const std::filesystem::path& log) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const RedirectedOutput redirected(log);
    dup2(STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Reached only if execvp fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& log)
    : log_(log), id_(fork()) {
    if (id_ < 0) Vor_Base::fatal("cannot start {}", command.front());
    if (id_ == 0) become(command, log);
}

Process::~Process() {
    // If SIGTERM ends the child, exit_status clears the id and the SIGKILL round does nothing.
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        exit_status();
    }
}

std::string Process::output() const {
    return read_file(log_);
}

bool Process::prints(std::string_view text, int times) const {
    return eventually([&] {
        const std::string log = output();
        int found = 0;
        // Stepping by one also counts overlapping matches.
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
        return found >= times;
    });
}

void Process::signal(int number) const {
    if (id_ > 0) kill(id_, number);
}

int Process::exit_status() {
    int status = 0;
    if (id_ <= 0 || !eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return -1;
    // The system may reuse a reaped id, so it must not be signalled again. A second call returns
    // -1.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Vor_Test
