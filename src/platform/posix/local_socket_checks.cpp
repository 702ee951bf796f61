#include "platform/posix/local_socket_checks.h"

#include "platform/posix/posix_calls.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace rze::posix {
namespace {

// True when connecting to the socket file at `path` is refused: nobody listens on it.
bool NobodyListens(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = -1;
    // Without waiting: a listener whose queue is full answers EAGAIN at once. It lives, so only
    // a refusal counts.
    if (OpenRetrying(fd, [] {
            return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        }) != 0) {
        return false;
    }
    const bool refused =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

} // namespace

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == ::geteuid();
}

bool RemoveStaleSocket(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
        status.st_uid != ::geteuid()) {
        return false;
    }
    return NobodyListens(path) && ::unlink(path.c_str()) == 0;
}

bool RestrictSocketToUser(const std::string& path) {
    return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

} // namespace rze::posix
