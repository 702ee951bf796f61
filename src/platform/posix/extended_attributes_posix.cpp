// A file's extended attributes (the owner's labels, access lists, security contexts), read from
// the old file and given to its replacement.
#include "platform/file_ops.h"
#include "platform/posix/posix_calls.h"

#include <cerrno>
#include <string>
#include <sys/xattr.h>
#include <vector>

namespace rze {

using posix::ProcPath;
using posix::Result;

int FileOps::ReadAttributes(int fd, ExtendedAttributes& attributes) const {
    attributes.clear();
    // A descriptor opened only to look at the file has its attributes read through /proc.
    const std::string proc = ProcPath(fd);
    bool through_proc = false;
    std::vector<char> names(1024);
    for (;;) {
        ssize_t n = through_proc ? ::listxattr(proc.c_str(), names.data(), names.size())
                                 : ::flistxattr(fd, names.data(), names.size());
        if (n < 0 && errno == EBADF && !through_proc) {
            through_proc = true;
            continue;
        }
        if (n < 0 && errno == ERANGE) {
            names.resize(names.size() * 4);
            continue;
        }
        if (n < 0) {
            return errno == ENOTSUP ? 0 : errno; // no attributes on this file system
        }
        names.resize(static_cast<std::size_t>(n));
        break;
    }
    for (std::size_t start = 0; start < names.size();) {
        const std::string name(names.data() + start);
        start += name.size() + 1;
        std::string value(256, '\0');
        for (;;) {
            const ssize_t n =
                through_proc ? ::getxattr(proc.c_str(), name.c_str(), value.data(), value.size())
                             : ::fgetxattr(fd, name.c_str(), value.data(), value.size());
            if (n >= 0) {
                value.resize(static_cast<std::size_t>(n));
                attributes.emplace_back(name, std::move(value));
                break;
            }
            if (errno == ERANGE) {
                value.resize(value.size() * 4);
                continue;
            }
            if (errno == ENODATA) {
                break; // removed meanwhile
            }
            return errno;
        }
    }
    return 0;
}

int FileOps::SetAttribute(int fd, const std::string& name, const std::string& value) const {
    return Result(::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0));
}

int FileOps::RemoveAttribute(int fd, const std::string& name) const {
    return Result(::fremovexattr(fd, name.c_str()));
}

} // namespace rze
