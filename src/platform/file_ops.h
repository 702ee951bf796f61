#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace rze {

// What the writer needs to know about an existing file.
struct FileInfo {
    bool is_directory = false;
    unsigned permissions = 0; // the mode bits 07777
};

// The system calls behind AtomicReplacement. Every call returns 0 on success or the system's
// errno value, so that a test can derive from this class and make any one call fail. Paths are
// in the system's form (UTF-8).
class FileOps {
public:
    virtual ~FileOps() = default;

    // Follows symbolic links.
    virtual int Inspect(const std::string& path, FileInfo& info) const;
    // EINVAL when the path is not a symbolic link.
    virtual int ReadLink(const std::string& path, std::string& target) const;
    // Creates a file that must not exist yet, for writing, with mode 0666 less the umask.
    virtual int CreateNew(const std::string& path, int& fd) const;
    virtual int SetPermissions(int fd, unsigned permissions) const;
    // One write; `written` may come back smaller than `size`.
    virtual int Write(int fd, const char* data, std::size_t size, std::size_t& written) const;
    virtual int Sync(int fd) const;
    virtual int Close(int fd) const;
    virtual int Rename(const std::string& from, const std::string& to) const;
    virtual int Remove(const std::string& path) const;
};

// The real system calls.
const FileOps& SystemFileOps();

// Opens a file for reading and reports its type and mode bits, for the readers to refuse what
// they cannot read. Returns 0 or the system's errno value; fd is -1 unless it returns 0.
int OpenForReading(const std::string& path, int& fd, mode_t& mode);

} // namespace rze
