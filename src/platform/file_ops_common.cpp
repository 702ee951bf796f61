/*
 * Thin FileOps wrappers over the platform's read calls, plus helpers built only on FileOps:
 * reading a whole file in blocks, a write loop that carries on after short writes, and recognising
 * paths that name an already open descriptor.
 */
#include "file_blocks.h"
#include "file_errors.h"
#include "file_ops.h"

namespace rze {

int FileOps::OpenToReadAt(int folder, const std::string& name, int& fd) const {
    return OpenForReadingAt(folder, name, fd);
}

int FileOps::Read(int fd, char* data, std::size_t size, std::size_t& got) const {
    return ReadSome(fd, data, size, got);
}

int ReadWholeFile(const FileOps& ops, int fd, std::size_t max_size, std::string& content) {
    return ReadBlocks(ops, fd, kWholeFileBlockSize, max_size,
                      [&content](std::string_view block) { content.append(block); });
}

int WriteAll(const FileOps& ops, int fd, const char* data, std::size_t size) {
    // Short writes are normal: a size of 10 written as 4 and then 6 moves done to 4, then to 10,
    // which ends the loop.
    std::size_t done = 0;
    while (done < size) {
        std::size_t written = 0;
        if (const int error = ops.Write(fd, data + done, size - done, written)) {
            return error;
        }
        if (written == 0) {
            return kErrorDiskFull; // no progress: the device takes nothing more
        }
        done += written;
    }
    return 0;
}

// ---- Names of open descriptors ----

int DescriptorNamedBy(std::string_view path) {
    if (path == "/dev/stdout") {
        return 1;
    }
    if (path == "/dev/stderr") {
        return 2;
    }
    for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        // Up to six digits may follow the prefix: "/dev/fd/12" gives 12, while "/dev/fd/" alone or
        // "/dev/fd/1x" gives -1.
        if (path.starts_with(prefix) && path.size() > prefix.size() &&
            path.size() <= prefix.size() + 6) {
            int fd = 0;
            for (const char c : path.substr(prefix.size())) {
                if (c < '0' || c > '9') {
                    return -1;
                }
                fd = fd * 10 + (c - '0');
            }
            return fd;
        }
    }
    return -1;
}

} // namespace rze
