// A saved game of 65,536 tiles, against a copy of the plain file in blocks of 64 KiB.
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/fatal.h"
#include "base/staged_file.h"
#include "bic/explode.h"
#include "bic/game_file.h"
#include "ratio.h"
#include "tests/support/game_files.h"
#include "tests/support/imploder.h"
#include "tests/support/sandbox.h"

namespace {

using namespace Vor_Base;
using namespace Vor_Bench;
using namespace Vor_Test;

void copy_plain_file() {
    std::ifstream from("plain.sav", std::ios::binary);
    std::ofstream to("copy", std::ios::binary);
    // A short last read fails the stream but still counts its bytes, so gcount decides when to
    // stop: 100,000 bytes go as 65,536, then 34,464, and the next read gives 0.
    std::vector<char> block(1 << 16);
    while (from.read(block.data(), std::ssize(block)).gcount() > 0) to.write(block.data(), from.gcount());
}

// A descriptor open for reading is enough for either sync, and a folder cannot be opened for
// writing.
void sync_to_the_disk(const char* path, int (*sync)(int)) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0 || sync(file) != 0) fatal("cannot sync {}", path);
    close(file);
}

// An unpacked copy is synced, with its folder, before a reading goes on; the same goes for this copy.
void copy_plain_file_to_the_disk() {
    // Both streams close as this returns, so what was still buffered has gone to the system before
    // the sync.
    copy_plain_file();
    sync_to_the_disk("copy", fdatasync);
    sync_to_the_disk(".", fsync);
}

void against_a_copy(benchmark::State& run, const std::function<void()>& subject,
                    const std::function<void()>& baseline = copy_plain_file) {
    // Built on the first call and kept, so that repeated calls pack the sample only once.
    static const std::string plain = sample_saved_game(512, 256);
    static const std::string packed = implode(plain);
    const ScratchFolder folder;
    const RedirectedOutput quiet("/dev/null");
    write_file("plain.sav", plain);
    write_file("packed.sav", packed);
    // Neither run finds the other's copy. Where there is none, as after a parse, remove just
    // returns false.
    compare(run, {subject, baseline, 8, [] { std::filesystem::remove("copy"); }});
}

void unpack_packed_file() {
    ByteReader input("packed.sav");
    StagedFile output("copy");
    Vor_Unpack::explode(input, [&](std::string_view block) { output.write(block); }, [](std::int64_t) {});
    if (const std::string trouble = output.commit(); !trouble.empty())
        fatal("copy is written, but {}", trouble);
}

void unpacking(benchmark::State& run) {
    against_a_copy(run, unpack_packed_file, copy_plain_file_to_the_disk);
}
COMPARISON(unpacking);

void parsing(benchmark::State& run) {
    // The parsed game is not used further, so the compiler must be kept from dropping the work.
    against_a_copy(run, [] { benchmark::DoNotOptimize(Vor_Bic::read_game_file("plain.sav")); });
}
COMPARISON(parsing);

} // namespace
