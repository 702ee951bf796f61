#pragma once

#include <string>

// The checks around the editors' local socket (platform/qt/editor_handover.h) that Qt does not
// make: who listens at the other end, and whether a socket file is left over from an editor
// that ended without removing it.
namespace rze::posix {

// True when the process at the other end of the connected local socket `fd` runs as this user:
// a socket in a shared folder may have been made by someone else, who must not learn the paths.
[[nodiscard]] bool PeerIsThisUser(int fd);

// Removes the file at `path` when it is a socket of this user's that nobody listens on (its
// editor crashed); true when it did. Anything else (no file, a live socket, a file of another
// kind or of another user) is left as it is.
[[nodiscard]] bool RemoveStaleSocket(const std::string& path);

// Lets only this user connect to the socket file at `path`; false when the system refused.
[[nodiscard]] bool RestrictSocketToUser(const std::string& path);

} // namespace rze::posix
