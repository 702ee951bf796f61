// Opening a regular file for reading and reading it: a name that leads to a folder, a device or
// a pipe is refused before anything would wait on it.
#include "platform/file_errors.h"
#include "platform/file_ops.h"
#include "platform/posix/posix_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace rze {

namespace {

using posix::MakeBlocking;
using posix::OpenRetrying;
using posix::ProcPath;

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Refuses what the readers cannot read: EISDIR for a folder, EACCES for anything else that is
// not a regular file.
int RegularOnly(const struct stat& st) {
    if (S_ISREG(st.st_mode)) {
        return 0;
    }
    return S_ISDIR(st.st_mode) ? EISDIR : EACCES;
}

// Opens for reading the regular file that `place` (a descriptor that can neither read nor act on
// it) was opened on. Through /proc the very file is opened again, not what its name leads to
// now; without /proc its name, which must still lead to the same file.
int ReopenForReading(int place, const struct stat& looked_at, int folder, const std::string& name,
                     int lookup_flags, int& fd) {
    int error = OpenRetrying(fd, [&] { return ::open(ProcPath(place).c_str(), kReadFlags); });
    if (error == ENOENT) { // no /proc here
        error = OpenRetrying(
            fd, [&] { return ::openat(folder, name.c_str(), kReadFlags | lookup_flags); });
    }
    if (error != 0) {
        return error;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (st.st_dev != looked_at.st_dev || st.st_ino != looked_at.st_ino) {
        error = RegularOnly(st) != 0 ? RegularOnly(st) : kErrorReplacedMeanwhile;
    } else {
        error = MakeBlocking(fd);
    }
    if (error != 0) {
        ::close(fd);
        fd = -1;
    }
    return error;
}

// Looks at what `name` names in `folder` on a descriptor that can neither read nor act on it,
// and opens it for reading only when it is a regular file.
int OpenRegularForReading(int folder, const std::string& name, int lookup_flags, int& fd) {
    fd = -1;
    int place = -1;
    if (const int error = OpenRetrying(place, [&] {
            return ::openat(folder, name.c_str(), O_PATH | O_CLOEXEC | lookup_flags);
        })) {
        return error;
    }
    struct stat st {};
    int error = ::fstat(place, &st) == 0 ? RegularOnly(st) : errno;
    if (error == 0) {
        error = ReopenForReading(place, st, folder, name, lookup_flags, fd);
    }
    ::close(place);
    return error;
}

} // namespace

int OpenForReading(const std::string& path, int& fd) {
    // The path's links are followed, as any program follows them to the file it reads.
    return OpenRegularForReading(AT_FDCWD, path, 0, fd);
}

int OpenForReadingAt(int folder, const std::string& name, int& fd) {
    return OpenRegularForReading(folder, name, O_NOFOLLOW, fd);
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

} // namespace rze
