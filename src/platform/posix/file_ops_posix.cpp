#include "platform/file_ops.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rze {

namespace {

int Result(int rc) {
    return rc == 0 ? 0 : errno;
}

// Runs a call that yields a descriptor again while a signal interrupts it.
template <typename Call> int OpenRetrying(int& fd, Call call) {
    do {
        fd = call();
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

FileInfo InfoOf(const struct stat& st) {
    FileInfo info;
    if (S_ISREG(st.st_mode)) {
        info.kind = FileInfo::Kind::kRegular;
    } else if (S_ISDIR(st.st_mode)) {
        info.kind = FileInfo::Kind::kDirectory;
    } else if (S_ISLNK(st.st_mode)) {
        info.kind = FileInfo::Kind::kLink;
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

// The descriptor blocks again after an open that did not wait.
int MakeBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) {
        return errno;
    }
    return Result(::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
}

// Keeps a descriptor only when it stands for a regular file: never reads a FIFO or a device.
int KeepIfRegular(int& fd) {
    struct stat st {};
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    }
    if (error == 0) {
        error = MakeBlocking(fd);
    }
    if (error != 0) {
        ::close(fd);
        fd = -1;
    }
    return error;
}

int SyncDescriptor(int fd) {
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return Result(rc);
}

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

} // namespace

unsigned FileOps::EffectiveUser() const {
    return ::geteuid();
}

int FileOps::OpenStartFolder(bool absolute, int& folder) const {
    return OpenRetrying(
        folder, [&] { return ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC); });
}

int FileOps::OpenFolderAt(int folder, const std::string& name, int& sub) const {
    return OpenRetrying(sub, [&] {
        return ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
}

int FileOps::InspectAt(int folder, const std::string& name, FileInfo& info) const {
    struct stat st {};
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
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2); // possibly cut: try again with more room
    }
}

int FileOps::CheckWritableAt(int folder, const std::string& name) const {
    if (name.empty()) {
        return Result(::faccessat(folder, ".", W_OK, AT_EACCESS));
    }
    return Result(::faccessat(folder, name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW));
}

int FileOps::CreateUnnamed(int folder, unsigned mode, int& fd) const {
    return OpenRetrying(fd, [&] {
        return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(mode));
    });
}

int FileOps::LinkUnnamed(int fd, int folder, const std::string& name) const {
    // Through /proc any user may name the file; with an empty path only a privileged one.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    const int error = errno;
    if (error != ENOENT) {
        return error;
    }
    return Result(::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH));
}

int FileOps::CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const {
    return OpenRetrying(fd, [&] {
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
    if (const int blocking = MakeBlocking(fd)) {
        ::close(fd);
        fd = -1;
        return blocking;
    }
    return 0;
}

int FileOps::Duplicate(int fd, int& copy) const {
    return OpenRetrying(copy, [&] { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); });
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

int FileOps::Truncate(int fd) const {
    int rc = 0;
    do {
        rc = ::ftruncate(fd, 0);
    } while (rc != 0 && errno == EINTR);
    return Result(rc);
}

int FileOps::Write(int fd, const char* data, std::size_t size, std::size_t& written) const {
    ssize_t n = 0;
    do {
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
    return Result(::renameat(folder, from.c_str(), folder, to.c_str()));
}

int FileOps::RemoveAt(int folder, const std::string& name) const {
    return Result(::unlinkat(folder, name.c_str(), 0));
}

const FileOps& SystemFileOps() {
    static const FileOps ops;
    return ops;
}

int OpenForReading(const std::string& path, int& fd) {
    // Looked at before it is opened, so that no device is ever opened (opening one can act on
    // it); checked again on the open descriptor, in case the name changed in between.
    struct stat st {};
    fd = -1;
    if (::stat(path.c_str(), &st) != 0) {
        return errno;
    }
    if (!S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    }
    if (const int error = OpenRetrying(fd, [&] { return ::open(path.c_str(), kReadFlags); })) {
        return error;
    }
    return KeepIfRegular(fd);
}

int OpenForReadingAt(int folder, const std::string& name, int& fd) {
    fd = -1;
    if (const int error = OpenRetrying(
            fd, [&] { return ::openat(folder, name.c_str(), kReadFlags | O_NOFOLLOW); })) {
        return error;
    }
    return KeepIfRegular(fd);
}

int ReadSome(int fd, char* data, std::size_t size, std::size_t& got) {
    ssize_t n = 0;
    do {
        n = ::read(fd, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        got = 0;
        return errno;
    }
    got = static_cast<std::size_t>(n);
    return 0;
}

void CloseQuietly(int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
}

// ---- Temporary names removed when a signal ends the program ----

namespace {

// The one temporary name that exists at a time, kept where the signal handler can reach it
// without allocating: the folder's descriptor and the name in it.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr std::size_t kEndingSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

volatile std::sig_atomic_t cleanup_armed = 0;
int cleanup_folder = -1;
char cleanup_name[64];
struct sigaction previous_actions[kEndingSignalCount];
bool handler_installed[kEndingSignalCount];

void RestoreAction(std::size_t i) {
    if (handler_installed[i]) {
        ::sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
        handler_installed[i] = false;
    }
}

// Removes the name, puts back what the program had for the signal and lets it act: a default
// action ends the program as it would have.
extern "C" void RemoveTemporaryOnSignal(int signal) {
    const int saved_errno = errno;
    if (cleanup_armed != 0) {
        cleanup_armed = 0;
        ::unlinkat(cleanup_folder, cleanup_name, 0);
    }
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        if (kEndingSignals[i] == signal) {
            RestoreAction(i);
        }
    }
    ::raise(signal);
    errno = saved_errno;
}

} // namespace

void ArmTemporaryCleanup(int folder, const std::string& name) {
    if (name.size() >= sizeof cleanup_name) {
        return; // never so: temporary names are short
    }
    std::memcpy(cleanup_name, name.c_str(), name.size() + 1);
    cleanup_folder = folder;
    cleanup_armed = 1;
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        struct sigaction current {};
        // A signal the program ignores stays ignored.
        if (handler_installed[i] || ::sigaction(kEndingSignals[i], nullptr, &current) != 0 ||
            current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryOnSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : kEndingSignals) {
            sigaddset(&action.sa_mask, other);
        }
        handler_installed[i] = ::sigaction(kEndingSignals[i], &action, &previous_actions[i]) == 0;
    }
}

void DisarmTemporaryCleanup() {
    cleanup_armed = 0;
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        RestoreAction(i);
    }
}

} // namespace rze
