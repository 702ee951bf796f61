// The file operations on POSIX systems (Linux): folders held open as descriptors, names looked
// up in them without following links, and files written, synced and renamed in place.
#include "platform/file_ops.h"
#include "platform/posix/posix_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rze {

namespace {

using posix::MakeBlocking;
using posix::OpenRetrying;
using posix::ProcPath;
using posix::Result;

// Keeps the permission bits together with the setuid, setgid and sticky bits, and drops the type
// bits: a regular file with mode 0100644 gives kRegular and permissions 0644. A link is reported
// as a link, since the callers below do not follow links.
FileInfo InfoOf(const struct stat& st) {
    FileInfo info;
    if (S_ISREG(st.st_mode)) {
        info.kind = FileInfo::Kind::kRegular;
    } else if (S_ISDIR(st.st_mode)) {
        info.kind = FileInfo::Kind::kDirectory;
    } else if (S_ISLNK(st.st_mode)) {
        info.kind = FileInfo::Kind::kLink;
    } else if (S_ISFIFO(st.st_mode)) {
        info.kind = FileInfo::Kind::kFifo;
    } else {
        info.kind = FileInfo::Kind::kOther;
    }
    info.permissions = static_cast<unsigned>(st.st_mode) & 07777u;
    info.owner = st.st_uid;
    info.group = st.st_gid;
    info.links = st.st_nlink;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    return info;
}

// Retries fsync while a signal interrupts it, so EINTR never reaches the caller; any other failure
// comes back as its errno, and success as 0.
int SyncDescriptor(int fd) {
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return Result(rc);
}

} // namespace

unsigned FileOps::EffectiveUser() const {
    return ::geteuid();
}

// O_PATH gives a descriptor that is only a starting point for lookups; it cannot be read. An
// absolute path starts at "/", a relative one at the current folder.
int FileOps::OpenStartFolder(bool absolute, int& folder) const {
    return OpenRetrying(
        folder, [&] { return ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC); });
}

int FileOps::OpenFolderAt(int folder, const std::string& name, int& sub) const {
    return OpenRetrying(sub, [&] {
        // With O_NOFOLLOW a name that is a symbolic link is not followed, so the open fails
        // instead of walking out of `folder`; O_DIRECTORY makes anything but a folder fail as
        // well.
        return ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
}

int FileOps::InspectAt(int folder, const std::string& name, FileInfo& info) const {
    struct stat st {};
    // An empty name inspects the descriptor `folder` itself through AT_EMPTY_PATH; a link is
    // described as itself, not as its target.
    const int flags = AT_SYMLINK_NOFOLLOW | (name.empty() ? AT_EMPTY_PATH : 0);
    if (::fstatat(folder, name.c_str(), &st, flags) != 0) {
        return errno;
    }
    info = InfoOf(st);
    return 0;
}

int FileOps::ReadLinkAt(int folder, const std::string& name, std::string& target) const {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return errno;
        }
        // Since readlinkat adds no terminator and cuts silently, only a result shorter than the
        // buffer is known to be whole; a result that fills it goes round again with 512, then 1024
        // bytes, and so on.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2); // possibly cut: try again with more room
    }
}

int FileOps::CheckWritableAt(int folder, const std::string& name) const {
    // An empty name checks the folder itself through ".", against the effective user and group
    // ids.
    if (name.empty()) {
        return Result(::faccessat(folder, ".", W_OK, AT_EACCESS));
    }
    return Result(::faccessat(folder, name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW));
}

int FileOps::CreateUnnamed(int folder, unsigned mode, int& fd) const {
    return OpenRetrying(fd, [&] {
        // O_TMPFILE makes a file with no name in `folder`. It disappears on close unless
        // LinkUnnamed gives it one first.
        return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(mode));
    });
}

int FileOps::LinkUnnamed(int fd, int folder, const std::string& name) const {
    // Through /proc any user may name the file; with an empty path only a privileged one.
    const std::string self = ProcPath(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    const int error = errno;
    // ENOENT is taken to mean there is no /proc; any other error, such as EEXIST for a name that
    // is already taken, is returned as it is.
    if (error != ENOENT) {
        return error;
    }
    return Result(::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH));
}

int FileOps::CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const {
    return OpenRetrying(fd, [&] {
        // O_CREAT with O_EXCL fails with EEXIST when the name exists, a link included, so an
        // existing file is never opened by mistake; the mode is still reduced by the umask.
        return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        static_cast<mode_t>(mode));
    });
}

int FileOps::OpenExisting(int folder, const std::string& name, int& fd) const {
    const int error = OpenRetrying(fd, [&] {
        return ::openat(folder, name.c_str(),
                        O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    });
    if (error != 0) {
        return error;
    }
    // Writes must wait normally again. If that cannot be set, the descriptor is closed and fd is
    // reset to -1, so the caller holds nothing.
    if (const int blocking = MakeBlocking(fd)) {
        ::close(fd);
        fd = -1;
        return blocking;
    }
    return 0;
}

int FileOps::Duplicate(int fd, int& copy) const {
    // The copy is the lowest free descriptor, and close-on-exec is set on it in the same call.
    return OpenRetrying(copy, [&] { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); });
}

int FileOps::OpenToInspectAt(int folder, const std::string& name, int& fd) const {
    return OpenRetrying(
        fd, [&] { return ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC); });
}

int FileOps::Inspect(int fd, FileInfo& info) const {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return errno;
    }
    info = InfoOf(st);
    return 0;
}

int FileOps::SetOwner(int fd, unsigned owner, unsigned group) const {
    return Result(::fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group)));
}

int FileOps::SetPermissions(int fd, unsigned permissions) const {
    return Result(::fchmod(fd, static_cast<mode_t>(permissions)));
}

int FileOps::Truncate(int fd, std::uint64_t length) const {
    int rc = 0;
    do {
        rc = ::ftruncate(fd, static_cast<off_t>(length));
    } while (rc != 0 && errno == EINTR);
    return Result(rc);
}

// RLIMIT_FSIZE is checked first so that an oversized reservation fails with EFBIG: with a limit of
// 1 MiB, a request for 2 MiB is refused before anything is allocated.
int FileOps::Reserve(int fd, std::uint64_t length) const {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        length > limit.rlim_cur) {
        return EFBIG;
    }
    // Zero is answered here because fallocate refuses a length of 0 with EINVAL.
    if (length == 0) {
        return 0;
    }
    int rc = 0;
    do {
        // FALLOC_FL_KEEP_SIZE allocates the blocks but leaves the file's reported length
        // unchanged.
        rc = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && (errno == EOPNOTSUPP || errno == ENOSYS)) {
        return 0; // a file system that allocates as it writes
    }
    return Result(rc);
}

int FileOps::Write(int fd, const char* data, std::size_t size, std::size_t& written) const {
    ssize_t n = 0;
    do {
        // This makes a single write, which may take fewer than `size` bytes; the caller loops on
        // `written`.
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        written = 0;
        return errno;
    }
    written = static_cast<std::size_t>(n);
    return 0;
}

int FileOps::Sync(int fd) const {
    return SyncDescriptor(fd);
}

int FileOps::SyncFolder(int folder) const {
    // A folder opened only as a place to look names up cannot be synced: open it for reading.
    int fd = -1;
    if (const int error = OpenRetrying(
            fd, [&] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); })) {
        return error;
    }
    // An error from close is dropped; only the sync result is returned.
    const int error = SyncDescriptor(fd);
    ::close(fd);
    return error;
}

int FileOps::Close(int fd) const {
    // On Linux the descriptor is gone even when close reports EINTR.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

int FileOps::CloseFolder(int folder) const {
    return ::close(folder) == 0 || errno == EINTR ? 0 : errno;
}

int FileOps::RenameAt(int folder, const std::string& from, const std::string& to) const {
    // Both names are in the same folder, and an existing `to` is replaced in a single step.
    return Result(::renameat(folder, from.c_str(), folder, to.c_str()));
}

int FileOps::RemoveAt(int folder, const std::string& name) const {
    // Flag 0 removes only entries that are not folders.
    return Result(::unlinkat(folder, name.c_str(), 0));
}

const FileOps& SystemFileOps() {
    // The object is built once, on the first call, and every later call returns that same object.
    static const FileOps ops;
    return ops;
}

} // namespace rze
