#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <stop_token>
#include <thread>

#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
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
    for (const std::string name : {"missing", "pipe", "folder"})
        EXPECT_THAT(error_of([&] { ByteReader input(name); }), StartsWith(name + ": "));
}

TEST_F(Files, AStagedFileReplacesTheOldOneOnlyWhenItIsCommitted) {
    write_file("kept", "old");
    StagedFile("kept").write("abandoned");
    EXPECT_EQ(read_file("kept"), "old");

    StagedFile file("kept");
    file.write("new");
    file.commit();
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
    ours.commit();
    EXPECT_THAT(list_folder(), ElementsAre("ours"));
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
                      file.commit();
                  }) != "no error";
    }
    EXPECT_EQ(failed, 0) << "of " << writes;
}

// From here on, in this process, the system call fails with the error, as a broken disk would, or a file
// system that cannot do it.
void refuse_system_call(int number, int error = EIO) {
    std::array filter = {
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{filter.size(), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        fatal("cannot refuse a system call");
}

// The bytes must be on the disk before the new file takes the name, and the name before the commit ends.
TEST_F(Files, AStagedFileWhoseBytesOrNameCannotReachTheDiskFails) {
    const auto commit_with_refused = [](int number) {
        refuse_system_call(number);
        std::cerr << error_of([] {
            StagedFile file("kept");
            file.write("new");
            file.commit();
        });
        _exit(1);
    };
    write_file("kept", "old");
    EXPECT_EXIT(commit_with_refused(SYS_fdatasync), ExitedWithCode(1),
                "^cannot write kept: Input/output error$");
    EXPECT_EQ(read_file("kept"), "old");
    EXPECT_EXIT(commit_with_refused(SYS_fsync), ExitedWithCode(1), "^cannot write kept: Input/output error$");
    EXPECT_EQ(read_file("kept"), "new");
    EXPECT_THAT(list_folder(), ElementsAre("kept"));
}

// Some file systems cannot sync a folder at all; the file itself is on the disk by then.
TEST_F(Files, AStagedFileIsKeptWhereTheFileSystemCannotSyncAFolder) {
    write_file("kept", "old");
    EXPECT_EXIT(
        {
            refuse_system_call(SYS_fsync, EINVAL);
            StagedFile file("kept");
            file.write("new");
            file.commit();
            _exit(0);
        },
        ExitedWithCode(0), "");
    EXPECT_EQ(read_file("kept"), "new");
    EXPECT_THAT(list_folder(), ElementsAre("kept"));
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
                file.commit();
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
