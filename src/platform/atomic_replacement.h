#pragma once

#include "file_ops.h"

#include <cstddef>
#include <optional>
#include <string>

namespace rze {

// Saves the whole new content of a file so that it holds either its old or its new content at
// any moment, wherever the file system allows that, and never replaces what it must not:
//
// - A plain file of its own (one name, in a folder the program may write) is replaced: the
//   content goes to a new file in the same folder, unnamed until it is complete where the file
//   system has unnamed files (else a hidden temporary name), which is synced and renamed over
//   the file; then the folder is synced, so that the new name survives a power cut. The new
//   file gets the old one's owner and group where the program may set them, and its mode bits,
//   less the set-user-ID and set-group-ID bits when the owner could not be kept. A temporary
//   name is removed when the save fails, and when SIGHUP, SIGINT or SIGTERM ends the program.
// - A file that may be written but not replaced (its folder is read-only to the program, or
//   the folder is sticky and the file belongs to someone else, so the rename is refused), a
//   file with more than one name (a hard link), a FIFO and a device are written in place: the
//   file is opened, emptied (a regular file only) and written, with the content complete in
//   memory beforehand. A FIFO that no program reads is not waited for (ENXIO).
// - Standard output ("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", and so for the other
//   descriptors) is written where it stands, without emptying it: a shell's ">>" appends.
//
// Symbolic links are followed as the kernel's protected-symlinks rule allows: a link in a
// sticky folder that anyone may write is followed only when it belongs to the program's user
// or to the folder's owner (EACCES otherwise), so a link planted by another user in /tmp leads
// nowhere. A file that the real user may not write (access(2)) is refused with EACCES, and so
// is a file with all write bits clear, whatever rights the program runs with.
//
// Every step goes through FileOps and returns 0 or the system's errno value; a failed save
// leaves the file as it was, except for a failure while writing in place.
//
// On Windows the rules that apply there hold the same way, with the system's own numbers: the
// new content goes to a temporary file in the target's folder, flushed and moved over the
// target by MoveFileExW (replacing it, written through) and keeps its Hidden and System
// attributes; a file with several hard links, a device (NUL, CON) and a file the system will
// not replace while another program holds it open, sharing it for writing, are written in
// place; a symbolic link or junction is followed to its file (one whose file is missing gives
// ERROR_FILE_NOT_FOUND); a folder, a file with the read-only attribute and one that may not be
// opened for writing are refused, and a file another program holds without sharing it for
// writing gives ERROR_SHARING_VIOLATION.
class AtomicReplacement {
public:
    explicit AtomicReplacement(const FileOps& ops) : ops_(ops) {}
    ~AtomicReplacement();
    AtomicReplacement(const AtomicReplacement&) = delete;
    AtomicReplacement& operator=(const AtomicReplacement&) = delete;

    // Finds the file the path leads to and checks that it may be written: EISDIR for a folder,
    // EACCES as above, ENOTDIR or ENOENT for a path through something that is not a folder or
    // not there, ELOOP for too many links. A missing file may be created.
    [[nodiscard]] int Resolve(const std::string& path);

    bool target_exists() const { return existing_.has_value() || stream_ >= 0; }

    // The present content of the target when it is a regular file (none for anything else),
    // at most max_size bytes (EFBIG when it is longer).
    [[nodiscard]] int ReadTarget(std::size_t max_size, std::string& content) const;

    // Writes the whole new content, in the way the target allows (see above).
    [[nodiscard]] int Save(const char* data, std::size_t size);

private:
    int Walk(const std::string& path);
    int MayFollow(int folder, const FileInfo& link) const;
    int MayWrite() const;
    // What Save does after a Replace that did not go through.
    enum class Next { kDone, kTryNamed, kWriteInPlace };
    int Replace(const char* data, std::size_t size, bool unnamed, Next& next);
    int KeepOwnerAndMode(int fd) const;
    int NameTemporary(int fd);
    int WriteInPlace(const char* data, std::size_t size);
    int WriteStream(const char* data, std::size_t size);
    void CloseFile() noexcept;
    void RemoveTemporary() noexcept;
    void Reset() noexcept;

    const FileOps& ops_;
    int folder_ = -1;                  // the folder that holds the target
    std::string name_;                 // the target's name in it
    std::optional<FileInfo> existing_; // the target, when it exists
    int stream_ = -1;                  // standard output or the like, written where it stands
    int fd_ = -1;                      // the new file while it is written
    std::string temp_;                 // its temporary name, once it has one
};

} // namespace rze
