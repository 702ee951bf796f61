// The readers' open on POSIX systems: what a name leads to is looked at before anything can
// read it or act on it, so that no race can make a reader open a FIFO or a device.
#include "common/temp_folder.h"
#include "platform/file_ops.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteBytes;

// A regular file and a FIFO swap names again and again while the reader opens one of the
// names. Whatever the reader gets is the regular file or a refusal; and the FIFO is never
// opened, which a writer waiting on it (through a third name) would notice.
TEST(ReadingARacingName, NeverOpensTheFifoSwappedIn) {
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    const fs::path other = folder / "other";
    WriteBytes(plan, "L1:461.0250,A\r\n");
    ASSERT_EQ(::mkfifo(other.c_str(), 0644), 0);
    ASSERT_EQ(::link(other.c_str(), (folder / "writer's name").c_str()), 0);

    std::atomic<bool> released{false};
    std::atomic<bool> opened_by_reader{false};
    std::thread writer([&] {
        const int fd = ::open((folder / "writer's name").c_str(), O_WRONLY); // waits for a reader
        opened_by_reader = !released;
        ::close(fd);
    });
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            ::renameat2(AT_FDCWD, plan.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        }
    });

    int opened = 0;
    int refused = 0;
    for (int i = 0; i < 40000; ++i) { // enough for a stat-then-open reader to lose the race
        int fd = -1;
        const int error = OpenForReading(plan.string(), fd);
        if (error == 0) {
            struct stat st {};
            EXPECT_EQ(::fstat(fd, &st), 0); // no early return: the threads must be joined
            EXPECT_TRUE(S_ISREG(st.st_mode));
            CloseQuietly(fd);
            ++opened;
        } else {
            EXPECT_EQ(error, EACCES);
            ++refused;
        }
    }
    stop = true;
    swapper.join();
    released = true;
    const int release = ::open((folder / "writer's name").c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(release);

    EXPECT_FALSE(opened_by_reader) << "the reader opened the FIFO";
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0) << "the names never swapped while the reader looked";
}

// Looked at, then refused, without ever being opened for reading.
TEST(ReadingARacingName, FolderFifoAndLinkToThemAreRefused) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    fs::create_directory(folder / "sub");
    fs::create_symlink(folder / "fifo", folder / "link to fifo");
    struct Case {
        const char* name;
        int error;
    };
    for (const Case& c : {Case{"fifo", EACCES}, Case{"sub", EISDIR}, Case{"link to fifo", EACCES},
                          Case{"missing", ENOENT}}) {
        int fd = -1;
        EXPECT_EQ(OpenForReading((folder / c.name).string(), fd), c.error) << c.name;
        EXPECT_EQ(fd, -1) << c.name;
    }
}

} // namespace
} // namespace rze
