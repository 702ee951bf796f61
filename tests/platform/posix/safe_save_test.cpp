// Saving whatever stands at the path: what is replaced and what is written in place, who may
// write what, which links are followed, the order of the file calls, and what an interrupted
// save leaves. Cases that need another user run in a child process that has become the user
// "nobody" (65534) after fork; they are skipped where the tests do not run as root.
#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "platform/text_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileOps;
using testing::ReadBytes;
using testing::RecordingFileOps;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

constexpr unsigned kNobody = 65534;
constexpr unsigned kSomeoneElse = 65533;
const std::string kNew = "new\r\n";

// Saves one line "new"; the file layer's error number, or 0.
int Save(const fs::path& path, const FileOps& ops = SystemFileOps()) {
    try {
        TextFileWriter writer(U16(path), ops);
        writer.WriteLine(u"new");
        writer.Commit();
    } catch (const InOutError& error) {
        return error.number();
    }
    return 0;
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

bool IsRoot() {
    return ::geteuid() == 0;
}

// Runs the body as the user nobody in a child process; its result is the child's exit status.
int AsNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(200);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 300;
}

void Own(const fs::path& path, unsigned user, unsigned group) {
    ASSERT_EQ(::lchown(path.c_str(), user, group), 0) << path;
}

void Own(const fs::path& path, unsigned user) {
    Own(path, user, user);
}

// ---- What is replaced and what is written in place ----

TEST(SafeSave, PlainOwnFileIsReplacedKeepingItsModeAndOwner) {
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    for (const unsigned mode : {0600u, 0640u, 0664u, 02755u}) {
        WriteBytes(plan, "old\r\n");
        if (IsRoot()) {
            Own(plan, kSomeoneElse); // root may give the new file the old owner
        }
        ::chmod(plan.c_str(), mode); // after the owner: a change of owner clears set-ID bits
        const struct stat before = StatOf(plan);
        EXPECT_EQ(Save(plan), 0);
        const struct stat after = StatOf(plan);
        EXPECT_EQ(ReadBytes(plan), kNew);
        EXPECT_NE(after.st_ino, before.st_ino) << "not replaced";
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// Every name of a file with several keeps it: the file is written where it is.
TEST(SafeSave, HardLinkedFileIsWrittenInPlace) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old content, longer than the new\r\n");
    fs::create_hard_link(folder / "plan.cfg", folder / "other name.cfg");
    const struct stat before = StatOf(folder / "plan.cfg");
    EXPECT_EQ(Save(folder / "plan.cfg"), 0);
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), kNew);
    EXPECT_EQ(ReadBytes(folder / "other name.cfg"), kNew);
    EXPECT_EQ(StatOf(folder / "plan.cfg").st_ino, before.st_ino);
    EXPECT_EQ(StatOf(folder / "plan.cfg").st_nlink, 2u);
}

TEST(SafeSave, FifoAndDeviceAreWrittenNotReplaced) {
    TempFolder folder;
    const fs::path fifo = folder / "fifo.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // No reader: refused at once, never waited for.
    EXPECT_EQ(Save(fifo), ENXIO);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(Save(fifo), 0);
    std::string got(64, '\0');
    got.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, got.data(), 64))));
    ::close(reader);
    EXPECT_EQ(got, kNew);
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    // Where the file system opens devices at all.
    const fs::path device = folder / "null.cfg";
    const bool made = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const int probe = made ? ::open(device.c_str(), O_WRONLY) : -1;
    if (probe >= 0) {
        ::close(probe);
    } else if (made) {
        ::unlink(device.c_str());
    }
    if (probe >= 0) {
        EXPECT_EQ(Save(device), 0);
        EXPECT_TRUE(S_ISCHR(StatOf(device).st_mode));
    }
    EXPECT_EQ(folder.Entries().size(), fs::exists(device) ? 2u : 1u);
}

// ---- Who may write what ----

// The program may run with rights that ignore the mode: a file without any write bit is
// refused all the same.
TEST(SafeSave, FileWithoutWriteBitsIsRefusedWhoeverSaves) {
    TempFolder folder;
    for (const unsigned mode : {0444u, 0400u, 0555u, 0000u}) {
        WriteBytes(folder / "plan.cfg", "old\r\n");
        ::chmod((folder / "plan.cfg").c_str(), mode);
        EXPECT_EQ(Save(folder / "plan.cfg"), 5) << std::oct << mode;
        ::chmod((folder / "plan.cfg").c_str(), 0600);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
    }
}

// As the user nobody, in folders of various kinds: a file the user may not write is refused
// and left alone; one the user may write but not replace is written in place.
struct NobodyCase {
    const char* name;
    unsigned folder_mode;
    unsigned folder_owner;
    unsigned file_mode;
    unsigned file_owner;
    unsigned file_group;
    int error;         // 0: saved
    bool replaced;     // a new file stands at the name (else the old one, written)
    unsigned new_mode; // the mode the saved file has
};

void PrintTo(const NobodyCase& c, std::ostream* out) {
    *out << c.name;
}

class SavingAsNobody : public ::testing::TestWithParam<NobodyCase> {};

TEST_P(SavingAsNobody, WritesWhatTheUserMayWrite) {
    if (!IsRoot()) {
        GTEST_SKIP() << "making files of other users needs root";
    }
    const NobodyCase& c = GetParam();
    TempFolder top;
    ::chmod(top.path().c_str(), 0755);
    const fs::path folder = top / "folder";
    fs::create_directory(folder);
    const fs::path plan = folder / "plan.cfg";
    WriteBytes(plan, "old content\r\n");
    Own(plan, c.file_owner, c.file_group);
    ::chmod(plan.c_str(), c.file_mode);
    Own(folder, c.folder_owner);
    ::chmod(folder.c_str(), c.folder_mode);
    const struct stat before = StatOf(plan);

    EXPECT_EQ(AsNobody([&] { return Save(plan); }), c.error);

    const struct stat after = StatOf(plan);
    EXPECT_EQ(ReadBytes(plan), c.error == 0 ? kNew : "old content\r\n");
    EXPECT_EQ(after.st_ino != before.st_ino, c.replaced);
    EXPECT_EQ(after.st_mode & 07777, c.error == 0 ? c.new_mode : c.file_mode);
    // Whoever saves, the file keeps its owner and group.
    EXPECT_EQ(after.st_uid, c.file_owner);
    EXPECT_EQ(after.st_gid, c.file_group);
    EXPECT_EQ(fs::directory_iterator(folder) == fs::directory_iterator(), false);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "a temporary file was left";
}

constexpr unsigned kRoot = 0;

INSTANTIATE_TEST_SUITE_P(
    SafeSave, SavingAsNobody,
    ::testing::Values(
        NobodyCase{"OwnFileReplaced", 0755, kNobody, 0644, kNobody, kNobody, 0, true, 0644},
        NobodyCase{"OwnFileWithoutOwnerWriteBit", 0755, kNobody, 0466, kNobody, kNobody, 5, false,
                   0},
        NobodyCase{"RootsFileInOwnFolder", 0755, kNobody, 0644, kRoot, kRoot, 5, false, 0},
        NobodyCase{"OwnFileInReadOnlyFolder", 0755, kRoot, 0644, kNobody, kNobody, 0, false, 0644},
        // The folder's owner's file in a sticky folder: the rename is refused, so in place.
        NobodyCase{"FolderOwnersFileInStickyFolder", 01777, kRoot, 0666, kRoot, kRoot, 0, false,
                   0666},
        // Files nobody could not give their owner or group: written in place, so that they keep
        // both. Writing drops the set-user-ID bit, as the kernel does for a write by another.
        NobodyCase{"OthersSetUserIdFileInOpenFolder", 0777, kRoot, 04666, kSomeoneElse,
                   kSomeoneElse, 0, false, 0666},
        NobodyCase{"OthersGroupWritableFileInOwnFolder", 0755, kNobody, 0664, kSomeoneElse, kNobody,
                   0, false, 0664},
        NobodyCase{"OwnFileOfAnotherGroup", 0755, kNobody, 0646, kNobody, kSomeoneElse, 0, false,
                   0646},
        // In a sticky folder that anyone may write, a file of neither the user nor the folder's
        // owner is refused, as the kernel's protected-regular rule would refuse it.
        NobodyCase{"OthersFileInStickyWorldWritableFolder", 01777, kRoot, 0666, kSomeoneElse,
                   kSomeoneElse, 5, false, 0},
        NobodyCase{"OthersFileInStickyFolderOnlyGroupWrites", 01775, kNobody, 0666, kSomeoneElse,
                   kSomeoneElse, 0, false, 0666}),
    [](const auto& info) { return info.param.name; });

// ---- Links ----

struct LinkCase {
    const char* name;
    unsigned folder_mode;
    unsigned folder_owner;
    unsigned link_owner;
    bool followed;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class SavingThroughALink : public ::testing::TestWithParam<LinkCase> {};

// Root saves to a link: followed only as the kernel's protected-symlinks rule would.
TEST_P(SavingThroughALink, FollowsItOnlyWhereTheKernelWould) {
    if (!IsRoot()) {
        GTEST_SKIP() << "making links of other users needs root";
    }
    const LinkCase& c = GetParam();
    TempFolder top;
    const fs::path target = top / "target.cfg";
    WriteBytes(target, "precious\r\n");
    const fs::path folder = top / "shared";
    fs::create_directory(folder);
    Own(folder, c.folder_owner);
    ::chmod(folder.c_str(), c.folder_mode);
    // The link as the last name, and as a folder on the way.
    fs::create_symlink(target, folder / "plan.cfg");
    Own(folder / "plan.cfg", c.link_owner);
    fs::create_directory(top / "real");
    fs::create_symlink(top / "real", folder / "sub");
    Own(folder / "sub", c.link_owner);

    EXPECT_EQ(Save(folder / "plan.cfg"), c.followed ? 0 : 5);
    EXPECT_EQ(ReadBytes(target), c.followed ? kNew : "precious\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "plan.cfg"));
    EXPECT_EQ(Save(folder / "sub" / "plan.cfg"), c.followed ? 0 : 5);
    EXPECT_EQ(fs::exists(top / "real" / "plan.cfg"), c.followed);
}

INSTANTIATE_TEST_SUITE_P(
    SafeSave, SavingThroughALink,
    ::testing::Values(LinkCase{"OthersLinkInStickyWorldWritableFolder", 01777, 0, kNobody, false},
                      LinkCase{"OwnLinkInStickyFolder", 01777, kNobody, 0, true},
                      LinkCase{"FolderOwnersLinkInStickyFolder", 01777, kNobody, kNobody, true},
                      LinkCase{"OthersLinkInStickyFolderOnlyOwnerWrites", 01755, 0, kNobody, true},
                      LinkCase{"OthersLinkInWorldWritableFolder", 0777, 0, kNobody, true}),
    [](const auto& info) { return info.param.name; });

// ---- The file calls ----

bool HasUnnamedFiles(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// The new content is complete and synced before it gets a name; the folder is synced after
// the rename, so that the new name survives a power cut.
TEST(SafeSaveCalls, ReplacementOrder) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    const RecordingFileOps ops;
    EXPECT_EQ(Save(folder / "plan.cfg", ops), 0);
    // The new file takes the target's owner, attributes (read from the target and from itself)
    // and mode before it is synced.
    const std::vector<std::string> taking_over{"owner",           "read attributes", "close",
                                               "read attributes", "permissions",     "sync"};
    std::vector<std::string> unnamed{"create unnamed", "write"};
    unnamed.insert(unnamed.end(), taking_over.begin(), taking_over.end());
    unnamed.insert(unnamed.end(), {"link", "close", "rename", "sync folder"});
    std::vector<std::string> named{"create unnamed failed", "create named", "write"};
    named.insert(named.end(), taking_over.begin(), taking_over.end());
    named.insert(named.end(), {"close", "rename", "sync folder"});
    EXPECT_EQ(ops.calls, HasUnnamedFiles(folder.path()) ? unnamed : named);
}

TEST(SafeSaveCalls, InPlaceOrder) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    fs::create_hard_link(folder / "plan.cfg", folder / "link.cfg");
    const RecordingFileOps ops;
    EXPECT_EQ(Save(folder / "plan.cfg", ops), 0);
    // Written over from the start and cut to length afterwards: never empty on the way.
    EXPECT_EQ(ops.calls, (std::vector<std::string>{"open existing", "reserve", "write", "truncate",
                                                   "sync", "close"}));
}

// A file system without unnamed files gets a hidden temporary name instead.
class NoUnnamedFiles : public FileOps {
public:
    int CreateUnnamed(int, unsigned, int& fd) const override {
        fd = -1;
        return EOPNOTSUPP;
    }
};

// The same with a rename refused as in a sticky folder: the file is written in place.
class StickyRename : public NoUnnamedFiles {
public:
    int RenameAt(int, const std::string&, const std::string&) const override { return EPERM; }
};

TEST(SafeSaveCalls, FallBacks) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    const struct stat before = StatOf(folder / "plan.cfg");
    EXPECT_EQ(Save(folder / "plan.cfg", NoUnnamedFiles()), 0);
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), kNew);
    EXPECT_NE(StatOf(folder / "plan.cfg").st_ino, before.st_ino);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});

    WriteBytes(folder / "plan.cfg", "old\r\n");
    const struct stat again = StatOf(folder / "plan.cfg");
    EXPECT_EQ(Save(folder / "plan.cfg", StickyRename()), 0);
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), kNew);
    EXPECT_EQ(StatOf(folder / "plan.cfg").st_ino, again.st_ino);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
}

// After the rename the file holds its new content whatever the folder's sync says; a folder
// that cannot be synced at all is no error, a failing one is.
TEST(SafeSaveCalls, FolderSyncFailure) {
    using Step = FailingFileOps::Step;
    for (const auto& [error, number] : {std::pair{EINVAL, 0}, std::pair{EIO, EIO}}) {
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old\r\n");
        EXPECT_EQ(Save(folder / "plan.cfg", FailingFileOps(Step::kSyncFolder, 1, error)), number);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), kNew);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// Failures while writing in place: the file may be cut, but nothing else is left behind.
TEST(SafeSaveCalls, InPlaceFailures) {
    using Step = FailingFileOps::Step;
    for (const Step step : {Step::kOpenExisting, Step::kTruncate, Step::kWrite, Step::kSync}) {
        TempFolder folder;
        WriteBytes(folder / "plan.cfg", "old\r\n");
        fs::create_hard_link(folder / "plan.cfg", folder / "link.cfg");
        EXPECT_EQ(Save(folder / "plan.cfg", FailingFileOps(step, 1, ENOSPC)), 101)
            << ::testing::PrintToString(step);
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.cfg", "plan.cfg"}));
    }
}

// ---- Interrupted saves ----

// Tells through a pipe that the save has reached its first write, and waits there until a
// signal ends the process.
template <typename Base> class StallingWrite : public Base {
public:
    explicit StallingWrite(int notify) : notify_(notify) {}
    int Write(int, const char*, std::size_t, std::size_t&) const override {
        const char reached = 'w';
        if (::write(notify_, &reached, 1) != 1) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }

private:
    int notify_;
};

// The save stalls in a child process, which the signal ends; the folder then holds the old
// file and nothing else.
template <typename Ops> void ExpectNothingLeftAfter(int signal) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // As a program started from a terminal has them, whatever the test runner set.
        for (const int s : {SIGHUP, SIGINT, SIGTERM}) {
            std::signal(s, SIG_DFL);
        }
        Save(folder / "plan.cfg", Ops(pipe_ends[1]));
        ::_exit(0);
    }
    char reached = 0;
    EXPECT_EQ(::read(pipe_ends[0], &reached, 1), 1);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), "old\r\n");
}

TEST(SafeSaveInterrupted, TemporaryNameGoesWithTheSignal) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ExpectNothingLeftAfter<StallingWrite<NoUnnamedFiles>>(signal);
    }
}

// An unnamed file leaves nothing even when the process is killed outright.
TEST(SafeSaveInterrupted, UnnamedFileLeavesNothingEvenWhenKilled) {
    TempFolder probe;
    if (!HasUnnamedFiles(probe.path())) {
        GTEST_SKIP() << "no unnamed files on this file system";
    }
    ExpectNothingLeftAfter<StallingWrite<FileOps>>(SIGKILL);
}

} // namespace
} // namespace rze
