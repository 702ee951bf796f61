#pragma once

#include <cerrno>
#include <fcntl.h>
#include <string>

// The rules the POSIX file calls of this folder share: a failure as its errno value, a call
// retried while a signal interrupts it, and the way to a descriptor's file through /proc.
namespace rze::posix {

// 0 for a call that succeeded, else errno.
inline int Result(int rc) {
    return rc == 0 ? 0 : errno;
}

// Runs a call that yields a descriptor again while a signal interrupts it.
template <typename Call> int OpenRetrying(int& fd, Call call) {
    do {
        fd = call();
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

// The descriptor blocks again after an open that did not wait.
inline int MakeBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) {
        return errno;
    }
    return Result(::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
}

// The path under /proc through which a descriptor's file can be reached (opened afresh, named,
// or its attributes read) even where the descriptor itself may not be used for that.
inline std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace rze::posix
