/*
 * Thin POSIX wrappers over the system calls the file layer uses. Each returns 0 or the errno value
 * of the failing call, and open, write and fsync are retried when a signal interrupts them.
 * SystemFileOps hands out one shared instance, while short writes are left to callers such as
 * WriteAll.
 */
#include "file_ops.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rze {

namespace {

// Reads errno only when rc is nonzero, since a successful call may leave a stale value there.
int Result(int rc) {
    return rc == 0 ? 0 : errno;
}

} // namespace

int FileOps::Inspect(const std::string& path, FileInfo& info) const {
    struct stat st {};
    // stat follows links, so this describes what a link leads to; the mode is masked to its 07777
    // bits.
    if (::stat(path.c_str(), &st) != 0) {
        return errno;
    }
    info.is_directory = S_ISDIR(st.st_mode);
    info.permissions = static_cast<unsigned>(st.st_mode) & 07777u;
    return 0;
}

int FileOps::ReadLink(const std::string& path, std::string& target) const {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return errno;
        }
        // A result that fills the buffer may be cut, so 256 bytes grow to 512, 1024 and on until
        // the text fits with room to spare.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2); // possibly cut: try again with more room
    }
}

int FileOps::CreateNew(const std::string& path, int& fd) const {
    do {
        // O_EXCL makes an existing name fail with EEXIST rather than open it, and 0666 is narrowed
        // by the umask.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int OpenForReading(const std::string& path, int& fd, mode_t& mode) {
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return errno;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        fd = -1;
        return error;
    }
    mode = st.st_mode;
    return 0;
}

int FileOps::SetPermissions(int fd, unsigned permissions) const {
    return Result(::fchmod(fd, static_cast<mode_t>(permissions)));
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
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return Result(rc);
}

int FileOps::Close(int fd) const {
    // On Linux the descriptor is gone even when close reports EINTR.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

int FileOps::Rename(const std::string& from, const std::string& to) const {
    return Result(std::rename(from.c_str(), to.c_str()));
}

int FileOps::Remove(const std::string& path) const {
    return Result(::unlink(path.c_str()));
}

const FileOps& SystemFileOps() {
    static const FileOps ops;
    return ops;
}

} // namespace rze
