/*
 * Changes things that belong to the whole process, such as the working folder, a standard stream
 * or the file size limit, for the length of a scope or an action. Destructors put them back, so
 * that this also happens when an action throws. A refused system call cannot be taken back, which
 * is why in_child_process() runs such an action in a fork and brings its answer home through a
 * pipe.
 */
#include "tests/support/sandbox.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fatal.h"
#include "base/owned.h"

namespace Vor_Test {

using namespace Vor_Base;
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // mkdtemp() writes the chosen letters over the X's in place, so path_ is set only after it.
    // previous_ was filled before this body ran and still names the old folder.
    std::string name = fs::temp_directory_path() / "strandholm-XXXXXX";
    if (!mkdtemp(name.data())) fatal("cannot make {}", name);
    path_ = name;
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Leaves the folder before removing it. The error codes keep both calls from throwing out of a
    // destructor.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

RedirectedOutput::RedirectedOutput(const fs::path& file, std::FILE* stream)
    : stream_(stream), original_(dup(fileno(stream))) {
    // Text buffered earlier belongs to the old target, so it is flushed before the descriptor
    // changes.
    std::fflush(stream_);
    const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (target < 0) fatal("cannot write {}", file.native());
    // The stream keeps its descriptor number, which now leads to the file; `target` itself is then
    // spare. original_ keeps the old target open for the destructor.
    dup2(target, fileno(stream_));
    close(target);
}

RedirectedOutput::~RedirectedOutput() {
    // Flushed while the descriptor still leads to the file, or the rest would land in the original
    // output.
    std::fflush(stream_);
    dup2(original_, fileno(stream_));
    close(original_);
}

namespace {

std::string written_to(std::FILE* stream, const std::function<void()>& action) {
    const Owned<std::FILE, [](std::FILE* file) { std::fclose(file); }> nameless(std::tmpfile());
    // A tmpfile() has no name in any folder, so its /proc entry serves as the path for opening and
    // reading it.
    const fs::path log = fmt::format("/proc/self/fd/{}", fileno(nameless.get()));
    const RedirectedOutput redirected(log, stream);
    action();
    return read_file(log);
}

} // namespace

std::string output_of(const std::function<void()>& action) {
    return written_to(stdout, action);
}

std::string errors_of(const std::function<void()>& action) {
    return written_to(stderr, action);
}

std::string error_of(const std::function<void()>& action) {
    // Only a FatalError becomes text; any other exception goes on to the caller.
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return "no error";
}

void with_full_disk(std::size_t room, const std::function<void()>& action) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft one
    // again afterwards.
    const rlimit full{room, normal.rlim_max};
    // By default this signal ends the process at the limit; ignored, it lets the write fail with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const Owned<const rlimit, [](const rlimit* limit) { setrlimit(RLIMIT_FSIZE, limit); }> restored(&normal);
    action();
}

void refuse_system_call(int number, int error) {
    // Loads the call's number and compares it: if equal, it skips no statement and returns the
    // error; if not, it skips one and allows the call.
    std::array filter = {
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{filter.size(), filter.data()};
    // The kernel demands this flag before it lets an unprivileged process install a filter.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        fatal("cannot refuse a system call");
}

std::string in_child_process(const std::function<std::string()>& action) {
    std::array<int, 2> answer{};
    if (pipe(answer.data()) != 0) fatal("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        std::string given;
        try {
            given = action();
        } catch (const FatalError& error) {
            given = error.what();
        }
        const bool whole = write(answer[1], given.data(), given.size()) == std::ssize(given);
        // _exit() skips the exit handlers, the destructors and the stdio buffers copied from the
        // parent, which would otherwise run or be written twice.
        _exit(whole ? 0 : 1);
    }
    // While the parent held a writing end, read() would never report the end of the answer.
    close(answer[1]);
    std::string given;
    std::array<char, 4096> block{};
    // Read to the end before waiting: a child whose answer overfills the pipe blocks until
    // somebody reads, and so would never exit.
    for (ssize_t size = 0; (size = read(answer[0], block.data(), block.size())) > 0;)
        given.append(block.data(), size);
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fatal("the child process ended with status {}", status);
    return given;
}

void write_file(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent, which cannot be created.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes)) fatal("cannot write {}", path.native());
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string read_file(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> list_folder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// "a\n\nb\n" gives "a", "" and "b": an empty line counts, but a final line end opens no further
// line. line_end must not be empty, or the text would never get shorter.
std::vector<std::string> split_lines(std::string_view text, std::string_view line_end) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(line_end), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + line_end.size(), text.size()));
    }
    return lines;
}

} // namespace Vor_Test
