// Saving whatever stands at the path: what is replaced and what is written in place, who may
// write what, which links are followed, the order of the file calls, and what an interrupted
// save leaves. Cases that need another user run in a child process that has become the user
// "nobody" (65534) after fork; they are skipped where the tests do not run as root.
#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/shell_command.h"
#include "common/temp_folder.h"
#include "platform/text_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// In a sticky folder that anyone may write, a FIFO or a regular file planted by a user who is
// neither the saver nor the folder's owner receives nothing, whoever saves: the kernel's
// protected-FIFO and protected-regular rules, which cannot help a program that opens without
// creating.
struct StickyCase {
    const char* name;
    bool fifo;
    unsigned owner;
    bool as_nobody;
    int error;
};

void PrintTo(const StickyCase& c, std::ostream* out) {
    *out << c.name;
}

class SavingInAStickyFolder : public ::testing::TestWithParam<StickyCase> {};

TEST_P(SavingInAStickyFolder, RefusesWhatOthersPlanted) {
    if (!IsRoot()) {
        GTEST_SKIP() << "making files of other users needs root";
    }
    const StickyCase& c = GetParam();
    TempFolder top;
    ::chmod(top.path().c_str(), 0755);
    const fs::path shared = top / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    const fs::path plan = shared / "plan.cfg";
    if (c.fifo) {
        ASSERT_EQ(::mkfifo(plan.c_str(), 0666), 0);
    } else {
        WriteBytes(plan, "planted\r\n");
    }
    Own(plan, c.owner);
    ::chmod(plan.c_str(), 0666);
    const int error = c.as_nobody ? AsNobody([&] { return Save(plan); }) : Save(plan);
    EXPECT_EQ(error, c.error);
    if (!c.fifo) {
        EXPECT_EQ(ReadBytes(plan), c.error == 0 ? kNew : "planted\r\n");
    }
    EXPECT_EQ(StatOf(plan).st_uid, c.owner);
}

INSTANTIATE_TEST_SUITE_P(
    SafeSave, SavingInAStickyFolder,
    ::testing::Values(StickyCase{"OthersFifo", true, kSomeoneElse, true, 5},
                      StickyCase{"OthersRegularFile", false, kSomeoneElse, true, 5},
                      StickyCase{"OthersRegularFileSavedByRoot", false, kSomeoneElse, false, 5},
                      // Opened, and then refused only because no one reads it.
                      StickyCase{"OwnFifoWithoutReader", true, kNobody, true, ENXIO},
                      StickyCase{"OwnRegularFile", false, kNobody, true, 0},
                      StickyCase{"FolderOwnersFileSavedByRoot", false, 0, false, 0}),
    [](const auto& info) { return info.param.name; });

// ---- Access control lists and extended attributes ----

bool HaveAclTools() {
    return std::system("getfacl --version >/dev/null 2>&1 && setfacl --version >/dev/null 2>&1") ==
           0;
}

// The access control list as getfacl shows it, without the header.
std::string AclOf(const fs::path& path) {
    return testing::CommandOutput("getfacl --omit-header --absolute-names " +
                                  testing::ShellQuote(path.string()));
}

void SetAcl(const std::string& arguments, const fs::path& path) {
    ASSERT_EQ(
        std::system(("setfacl " + arguments + " " + testing::ShellQuote(path.string())).c_str()), 0)
        << arguments;
}

std::string UserAttribute(const fs::path& path) {
    std::string value(64, '\0');
    const ssize_t n = ::getxattr(path.c_str(), "user.site", value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return value;
}

struct AclCase {
    const char* name;
    const char* folder_default; // setfacl arguments for the folder, or none
    const char* file_acl;       // setfacl arguments for the file, or none
};

void PrintTo(const AclCase& c, std::ostream* out) {
    *out << c.name;
}

class ReplacingAFileWithAnAcl : public ::testing::TestWithParam<AclCase> {};

// The replacement has exactly the list and the attributes the file had: a named user keeps
// access, the group keeps its own rights (not the mask's), and a folder's default list gives
// the new file nothing the old one lacked.
TEST_P(ReplacingAFileWithAnAcl, KeepsTheListAndTheAttributes) {
    if (!HaveAclTools()) {
        GTEST_SKIP() << "getfacl and setfacl (package acl) are not installed";
    }
    const AclCase& c = GetParam();
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    WriteBytes(plan, "old\r\n");
    ::chmod(plan.c_str(), 0640);
    if (*c.file_acl != '\0') {
        SetAcl(c.file_acl, plan);
    }
    if (::setxattr(plan.c_str(), "user.site", "A", 1, 0) != 0) {
        GTEST_SKIP() << "no user attributes on this file system";
    }
    if (*c.folder_default != '\0') {
        SetAcl(c.folder_default, folder.path());
    }
    const std::string acl = AclOf(plan);
    const struct stat before = StatOf(plan);

    EXPECT_EQ(Save(plan), 0);

    EXPECT_EQ(ReadBytes(plan), kNew);
    EXPECT_NE(StatOf(plan).st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(AclOf(plan), acl);
    EXPECT_EQ(StatOf(plan).st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(UserAttribute(plan), "A");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
}

INSTANTIATE_TEST_SUITE_P(
    SafeSave, ReplacingAFileWithAnAcl,
    ::testing::Values(AclCase{"NamedUserOnTheFile", "", "-m u:65533:rw"},
                      AclCase{"FolderDefaultTheFileLacks", "-d -m u:65533:rwx", ""},
                      AclCase{"FolderDefaultAndOwnList", "-d -m u:65533:rwx", "-m u:65534:r"}),
    [](const auto& info) { return info.param.name; });

// Where the new file cannot take the owner or an attribute, the file is written in place and
// keeps them.
TEST(SafeSave, WhatCannotBeCarriedOverIsKeptInPlace) {
    using Step = FailingFileOps::Step;
    for (const Step step : {Step::kOwner, Step::kAttributes}) {
        TempFolder folder;
        const fs::path plan = folder / "plan.cfg";
        WriteBytes(plan, "old content\r\n");
        if (::setxattr(plan.c_str(), "user.site", "A", 1, 0) != 0) {
            GTEST_SKIP() << "no user attributes on this file system";
        }
        const struct stat before = StatOf(plan);
        EXPECT_EQ(Save(plan, FailingFileOps(step, 1, EPERM)), 0) << ::testing::PrintToString(step);
        EXPECT_EQ(ReadBytes(plan), kNew);
        EXPECT_EQ(StatOf(plan).st_ino, before.st_ino) << ::testing::PrintToString(step);
        EXPECT_EQ(UserAttribute(plan), "A");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
}

// A file bind-mounted over the target cannot be renamed over (EBUSY): it is written in place.
TEST(SafeSave, MountPointIsWrittenInPlace) {
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    const fs::path source = folder / "source.cfg";
    WriteBytes(plan, "old\r\n");
    WriteBytes(source, "old content\r\n");
    if (::mount(source.c_str(), plan.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "bind mounts need privilege";
    }
    const int error = Save(plan);
    const std::string entries = ::testing::PrintToString(folder.Entries());
    ::umount2(plan.c_str(), MNT_DETACH);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadBytes(source), kNew);
    EXPECT_EQ(entries,
              ::testing::PrintToString(std::vector<std::string>{"plan.cfg", "source.cfg"}));
}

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

// The same with a rename refused as in a sticky folder (EPERM) or over a mount point (EBUSY):
// the file is written in place.
class RefusedRename : public NoUnnamedFiles {
public:
    explicit RefusedRename(int error) : error_(error) {}
    int RenameAt(int, const std::string&, const std::string&) const override { return error_; }

private:
    int error_;
};

TEST(SafeSaveCalls, FallBacks) {
    TempFolder folder;
    WriteBytes(folder / "plan.cfg", "old\r\n");
    const struct stat before = StatOf(folder / "plan.cfg");
    EXPECT_EQ(Save(folder / "plan.cfg", NoUnnamedFiles()), 0);
    EXPECT_EQ(ReadBytes(folder / "plan.cfg"), kNew);
    EXPECT_NE(StatOf(folder / "plan.cfg").st_ino, before.st_ino);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});

    for (const int refusal : {EPERM, EBUSY}) {
        WriteBytes(folder / "plan.cfg", "old\r\n");
        const struct stat again = StatOf(folder / "plan.cfg");
        EXPECT_EQ(Save(folder / "plan.cfg", RefusedRename(refusal)), 0);
        EXPECT_EQ(ReadBytes(folder / "plan.cfg"), kNew);
        EXPECT_EQ(StatOf(folder / "plan.cfg").st_ino, again.st_ino) << refusal;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plan.cfg"});
    }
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

// ---- Writing in place ----

const std::string kLongerOld = "old content, longer than the new\r\n";

// A file with a second name, so that a save writes it in place.
fs::path HardLinkedPlan(const TempFolder& folder) {
    WriteBytes(folder / "plan.cfg", kLongerOld);
    fs::create_hard_link(folder / "plan.cfg", folder / "link.cfg");
    return folder / "plan.cfg";
}

struct InPlaceFailure {
    FailingFileOps::Step step;
    std::string content; // what the file holds afterwards
};

// The new content goes over the old from the start and the file is cut afterwards: a failure
// before or at the first write leaves the old content whole, and the file is never empty.
TEST(SafeSaveInPlace, FailuresNeverEmptyTheFile) {
    using Step = FailingFileOps::Step;
    const InPlaceFailure failures[] = {
        {Step::kOpenExisting, kLongerOld},
        {Step::kReserve, kLongerOld},
        {Step::kWrite, kLongerOld},
        {Step::kTruncate, kNew + kLongerOld.substr(kNew.size())},
        {Step::kSync, kNew},
    };
    for (const InPlaceFailure& failure : failures) {
        TempFolder folder;
        const fs::path plan = HardLinkedPlan(folder);
        FailingFileOps ops(failure.step, 1, ENOSPC);
        ops.failing_write_takes_half = false;
        EXPECT_EQ(Save(plan, ops), 101) << ::testing::PrintToString(failure.step);
        EXPECT_EQ(ReadBytes(plan), failure.content) << ::testing::PrintToString(failure.step);
        EXPECT_EQ(ReadBytes(folder / "link.cfg"), failure.content);
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.cfg", "plan.cfg"}));
    }
}

// The process's file-size limit ("ulimit -f") stops the save before anything is written.
TEST(SafeSaveInPlace, FileSizeLimitLeavesTheOldContent) {
    struct Case {
        rlim_t limit;
        int exit_status;
        std::string content;
    };
    for (const Case& c : {Case{0, EFBIG, kLongerOld}, Case{kNew.size() - 1, EFBIG, kLongerOld},
                          Case{kNew.size(), 0, kNew}}) {
        TempFolder folder;
        const fs::path plan = HardLinkedPlan(folder);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            ::_exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? Save(plan) : 200);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_status)
            << "limit " << c.limit << ", status " << status;
        EXPECT_EQ(ReadBytes(plan), c.content) << "limit " << c.limit;
        EXPECT_EQ(ReadBytes(folder / "link.cfg"), c.content);
    }
}

// Another file put at the name between the check and the write is left alone.
class ReplacedBeforeOpening : public FileOps {
public:
    explicit ReplacedBeforeOpening(fs::path other, fs::path target)
        : other_(std::move(other)), target_(std::move(target)) {}
    int OpenExisting(int folder, const std::string& name, int& fd) const override {
        fs::rename(other_, target_);
        return FileOps::OpenExisting(folder, name, fd);
    }

private:
    fs::path other_;
    fs::path target_;
};

TEST(SafeSaveInPlace, FileReplacedMeanwhileIsLeftAlone) {
    TempFolder folder;
    const fs::path plan = HardLinkedPlan(folder);
    WriteBytes(folder / "other.cfg", "someone else's\r\n");
    EXPECT_EQ(Save(plan, ReplacedBeforeOpening(folder / "other.cfg", plan)), EAGAIN);
    EXPECT_EQ(ReadBytes(plan), "someone else's\r\n");
    EXPECT_EQ(ReadBytes(folder / "link.cfg"), kLongerOld);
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
