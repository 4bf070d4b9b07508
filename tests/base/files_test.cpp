#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <stop_token>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/byte_reader.h"
#include "base/fatal.h"
#include "base/installation.h"
#include "base/staged_file.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Test;

class Files : public Test {
    ScratchFolder folder_;
};

TEST_F(Files, PathsMatchInAnyCaseWithEitherSeparatorAndAnExactNameWins) {
    write_file("Art/TERRAIN/Roads.pcx", "");
    write_file("Art/TERRAIN/roads.PCX", "");

    EXPECT_EQ(installation_path(R"(art\Terrain/roads.PCX)"), "Art/TERRAIN/roads.PCX");
    EXPECT_EQ(installation_path(R"(art\terrain\ROADS.pcx)"), "Art/TERRAIN/Roads.pcx");
    EXPECT_EQ(installation_path(R"(ART\none\x.pcx)"), "Art/none/x.pcx");
    EXPECT_TRUE(is_installed_folder(std::filesystem::absolute("art/terrain").native()));
    EXPECT_FALSE(is_installed_file("art"));
}

// A listing is kept while the folder's time of change stays as it was, whatever path leads to the folder.
TEST_F(Files, AFolderIsListedOnceWhileItStaysAsItWasListed) {
    namespace fs = std::filesystem;
    write_file("units/Bee", "");
    fs::create_directory_symlink(".", "units/back");
    const auto set_back = [](fs::file_time_type::duration by) {
        fs::last_write_time("units", fs::file_time_type::clock::now() - by);
        return fs::last_write_time("units");
    };
    FolderListings listings;

    // One changed within two seconds of its listing might not show the next change.
    set_back(std::chrono::milliseconds(1900));
    EXPECT_EQ(listings.spelling("units", "BEE"), "Bee");
    EXPECT_EQ(listings.kept(), 0);

    const fs::file_time_type listed = set_back(std::chrono::milliseconds(2100));
    EXPECT_EQ(listings.spelling("units/back/back", "BEE"), "Bee");
    const std::int64_t kept = listings.kept();
    EXPECT_GT(kept, 0);
    write_file("units/BEe", "");
    fs::last_write_time("units", listed);
    EXPECT_EQ(listings.spelling("units/back", "bee"), "Bee") << "the kept listing";
    EXPECT_EQ(listings.kept(), kept);

    set_back(std::chrono::seconds(10));
    EXPECT_EQ(listings.spelling("units", "bee"), "BEe") << "listed again";
    EXPECT_EQ(listings.kept(), kept) << "in place of the old listing";
    EXPECT_EQ(listings.spelling("units", "none"), "none");

    // A time ahead of the clock is kept too, or a folder dated so would be listed for every lookup.
    set_back(-std::chrono::hours(24));
    EXPECT_EQ(listings.spelling("units", "bee"), "BEe");
    EXPECT_EQ(listings.kept(), kept) << "kept, though dated a day ahead";
}

TEST_F(Files, TheListingsKeptHaveALimitAndTheFolderThatPassesItIsNamed) {
    namespace fs = std::filesystem;
    for (const std::string folder : {"a", "b"}) {
        for (int entry = 0; entry < 100; ++entry)
            write_file(fmt::format("{}/an entry of the folder {}", folder, entry), "");
        fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::seconds(10));
    }
    FolderListings measure;
    measure.spelling("a", "x");
    const std::int64_t one = measure.kept();
    // 100 entries of two names of 24 or 25 bytes, each taking 48 on the heap, beside the two strings; and the
    // folder's own.
    EXPECT_GT(one, 100 * (64 + 2 * 48));
    EXPECT_LT(one, 100 * (64 + 2 * 48) + 256);

    FolderListings at_limit(2 * one);
    at_limit.spelling("a", "x");
    at_limit.spelling("b", "x");
    EXPECT_EQ(at_limit.kept(), 2 * one);
    FolderListings past(2 * one - 1);
    past.spelling("a", "x");
    EXPECT_EQ(
        error_of([&] { past.spelling("b", "x"); }),
        fmt::format("b: the listings of the installation's folders pass the limit of {} bytes", 2 * one - 1));
    EXPECT_EQ(FolderListings().spelling("a", "x"), "x");
}

TEST_F(Files, TheByteReaderSeeksAcrossItsBufferAndNamesTheFileAtItsEnd) {
    write_file("Big.dat", std::string(65534, 'a') + "\xFE\xFF\xFF\xFF\x01\x80");
    ByteReader input("big.DAT");

    EXPECT_EQ(input.read_chars(-3), "");
    EXPECT_EQ(input.read_chars(2), "aa");
    input.seek(65534);
    EXPECT_EQ(input.read_u32(), -2);
    EXPECT_EQ(input.read_u16(), 0x8001);
    input.skip_bytes(-7);
    EXPECT_EQ(input.read_byte(), 'a');

    EXPECT_EQ(error_of([&] { input.read_chars(1LL << 40); }), "big.DAT: unexpected end of file");
    input.skip_bytes(100);
    EXPECT_EQ(error_of([&] { input.read_byte(); }), "big.DAT: unexpected end of file");
}

TEST_F(Files, TheByteReaderRefusesWhatIsNoPlainFileInsteadOfBlocking) {
    mkfifo("pipe", 0600);
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("/dev/zero", "zeros");
    EXPECT_EQ(error_of([] { ByteReader input("missing"); }), "missing: No such file or directory");
    for (const std::string name : {"pipe", "folder", "zeros"})
        EXPECT_EQ(error_of([&] { ByteReader input(name); }), name + ": not a regular file");
}

TEST_F(Files, AStagedFileReplacesTheOldOneOnlyWhenItIsCommitted) {
    write_file("kept", "old");
    StagedFile("kept").write("abandoned");
    EXPECT_EQ(read_file("kept"), "old");

    StagedFile file("kept");
    file.write("new");
    EXPECT_EQ(file.commit(), "");
    EXPECT_EQ(read_file("kept"), "new");
    EXPECT_THAT(list_folder(), ElementsAre("kept"));
}

// The lock of a writer goes with its process, however that ends.
TEST_F(Files, AStagedFileIsKeptWhileItsWriterLivesAndRemovedOnceItIsKilled) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        StagedFile file("theirs");
        file.write("half of it");
        write(ready[1], "!", 1);
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    const std::vector<std::string> theirs = list_folder();
    ASSERT_THAT(theirs, ElementsAre(StartsWith(".staged-")));

    StagedFile ours("ours");
    remove_abandoned_files(".");
    EXPECT_THAT(list_folder(), SizeIs(2));

    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_THAT(list_folder(), Contains(theirs[0]));
    remove_abandoned_files(".");
    EXPECT_EQ(ours.commit(), "");
    EXPECT_THAT(list_folder(), ElementsAre("ours"));
}

// Only what a writer makes is taken: a regular file, unlocked, under a name of the writer's own form.
TEST_F(Files, TheSweepLeavesWhatNoWriterMade) {
    constexpr std::string_view staged = ".staged-0123456789abcdef";
    for (const char* name : {".staged-notes", ".staged-0123456789ABCDEF", ".staged-0123456789abcde",
                             ".staged-0123456789abcdef0", "staged-0123456789abcdef"})
        write_file(name, "a text");
    mkfifo(".staged-00000000000000aa", 0600);
    std::filesystem::create_directory(".staged-00000000000000bb");
    write_file("target", "the link's own");
    std::filesystem::create_symlink("target", ".staged-00000000000000cc");
    const std::vector<std::string> kept = list_folder();
    write_file(std::string(staged), "what a killed writer left");

    remove_abandoned_files(".");
    EXPECT_EQ(list_folder(), kept);
}

// The sweep may open a staged file between its making and its locking, and then remove it: the writer must
// notice that and make another.
TEST_F(Files, AStagedFileIsWrittenWhileASweepRunsWithoutPause) {
    constexpr int writes = 4000;
    const std::jthread sweeper([](const std::stop_token& stop) {
        while (!stop.stop_requested()) remove_abandoned_files(".");
    });
    int failed = 0;
    for (int write = 0; write < writes; ++write) {
        failed += error_of([] {
                      StagedFile file("kept");
                      file.write("new");
                      if (!file.commit().empty()) fatal("the folder could not be synced");
                  }) != "no error";
    }
    EXPECT_EQ(failed, 0) << "of " << writes;
}

// Writes a new file under the name, with a failure made ready before the commit; gives what the commit
// says.
std::string commit_new(const std::function<void()>& before_commit) {
    StagedFile file("kept");
    file.write("new");
    before_commit();
    return file.commit();
}

// From here on no file, folder or socket can be opened in this process.
void use_up_descriptors() {
    const int lowest_free = dup(STDIN_FILENO);
    close(lowest_free);
    const rlimit none_left{static_cast<rlim_t>(lowest_free), static_cast<rlim_t>(lowest_free)};
    setrlimit(RLIMIT_NOFILE, &none_left);
}

// The bytes must be on the disk before the new file takes the name, and until then a failure keeps the old
// one.
TEST_F(Files, AStagedFileWhoseBytesCannotReachTheDiskFailsAndLeavesTheOldOne) {
    write_file("kept", "old");
    EXPECT_EQ(in_child_process([] { return commit_new([] { refuse_system_call(SYS_fdatasync); }); }),
              "cannot write kept: Input/output error");
    EXPECT_EQ(read_file("kept"), "old");
    EXPECT_THAT(list_folder(), ElementsAre("kept"));
}

// Once the file has its name the old one is gone, so the commit only says what failed after that. Some file
// systems cannot sync a folder at all; the file itself is on the disk by then.
TEST_F(Files, AStagedFileWhoseFolderCannotBeSyncedOrWhichCannotBeClosedKeepsItsNameAndSaysSo) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { refuse_system_call(SYS_fsync, EINVAL); }, ""},
        {[] { refuse_system_call(SYS_fsync); }, "the folder could not be synced: Input/output error"},
        {use_up_descriptors, "the folder could not be opened to sync it: Too many open files"},
        {[] { refuse_system_call(SYS_close); }, "the file could not be closed: Input/output error"},
    };
    for (const auto& [failure, said] : cases) {
        write_file("kept", "old");
        EXPECT_EQ(in_child_process([&] { return commit_new(failure); }), said);
        EXPECT_EQ(read_file("kept"), "new") << said;
        EXPECT_THAT(list_folder(), ElementsAre("kept")) << said;
    }
}

// There no sweep can take a staged file, and so the writer needs no lock.
TEST_F(Files, AStagedFileIsWrittenWhereTheFileSystemKeepsNoLocks) {
    for (const int error : {ENOLCK, EOPNOTSUPP}) {
        EXPECT_EXIT(
            {
                refuse_system_call(SYS_flock, error);
                StagedFile file("kept");
                file.write("new");
                remove_abandoned_files(".");
                std::cerr << file.commit();
                std::cerr << read_file("kept");
                std::exit(0);
            },
            ExitedWithCode(0), "^new$")
            << std::strerror(error);
    }
}

TEST(FatalErrors, EndTheProgramWithItsNameTheTextAndStatusOne) {
    const std::array argv = {"some/where/game", "now"};
    const auto body = [](const Arguments& arguments) { fatal("not {}", arguments.at(0)); };
    EXPECT_EXIT(std::exit(run_program(argv.size(), argv.data(), body)), ExitedWithCode(1),
                "^game: not now\n$");
}

} // namespace
