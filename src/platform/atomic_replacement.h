#pragma once

#include "file_ops.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rze {

// Saves the whole new content of a file so that the file holds its old or its new content at
// any moment, even when the program dies halfway: the content goes to a new file beside the old
// one, which is synced and renamed over it, and then the folder is synced. It never changes
// who owns the file nor widens who may use it: the new file takes the old one's owner, group,
// extended attributes (its access control list among them) and mode bits before the rename,
// and where it cannot take them all, or the file must not be replaced, the file is written in
// place instead. It refuses to write what the user must not (see Resolve).
//
// It does not promise:
// - that writing in place is atomic: a write that fails halfway, SIGKILL or a power cut leaves
//   a mixture of old and new content (the signals that end a program are held back meanwhile
//   in the saving thread; the file-size limit, and a full disk where the file system reserves
//   room ahead, stop the save before it changes anything);
// - that no temporary name is ever left: SIGKILL or a power cut in the moment between naming
//   the new file and renaming it leaves a ".~rze*.tmp" beside the target;
// - which content a power cut keeps where the disk does not honour a sync, nor that extended
//   attributes the user cannot read (trusted.*, for one) come along.
//
// How it decides, on POSIX systems:
// - A plain file (one name, in a folder the program may write) is replaced, through an unnamed
//   file where the file system has them (else under a hidden temporary name, removed when the
//   save fails or SIGHUP, SIGINT or SIGTERM ends the program).
// - Written in place, with the content complete in memory beforehand: a file with more than
//   one name (a hard link), a FIFO (never waited for: ENXIO without a reader), a device, a file
//   in a folder the program may not write, a file the folder will not let the program rename
//   over (another user's in a sticky folder, a mount point), and a file whose owner, group or
//   extended attributes the new file could not take. A regular file is written over from its
//   start and then cut to the new length, never emptied first.
// - Standard output ("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", and so for the other
//   descriptors) is written where it stands, without emptying it: a shell's ">>" appends.
// - In a sticky folder that anyone may write, a symbolic link, a FIFO or a regular file that
//   belongs neither to the program's user nor to the folder's owner is refused (EACCES), as
//   the kernel's protected-symlinks, -fifos and -regular rules would refuse it. A file that
//   the real user may not write (access(2)) is refused with EACCES, and so is a file with all
//   write bits clear, whatever rights the program runs with.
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
//
// Every step goes through FileOps and returns 0 or the system's error number.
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
    // Shared by both systems (atomic_replacement_common.cpp).
    static constexpr int kMaxTempNameTries = 100;
    static constexpr unsigned kWriteBits = 0222;
    static std::string RandomTempName();
    int Walk(const std::string& path);
    int MayWrite() const;
    // What Save does after a Replace that did not go through.
    enum class Next { kDone, kTryNamed, kWriteInPlace };
    int Replace(const char* data, std::size_t size, bool unnamed, Next& next);
    int WriteInPlace(const char* data, std::size_t size);
    int OverwriteRegular(const char* data, std::size_t size);
    int WriteStream(const char* data, std::size_t size);
    void CloseFile() noexcept;
    void RemoveTemporary() noexcept;
    void Reset() noexcept;

    // The steps of the POSIX walk and replacement (posix/atomic_replacement_posix.cpp).
    int LookUp(const std::string& name, FileInfo& info) const;
    int FollowLink(const std::string& name, const FileInfo& link, std::vector<std::string>& rest,
                   int& hops);
    int EnterFolder(const std::string& name);
    int MayUseInFolder(unsigned owner) const;
    bool MayReplace() const;
    int CreateReplacement(bool unnamed, unsigned mode, Next& next);
    int ClaimTemporaryName(const std::function<int(const std::string&)>& make);
    int TakeOverFromTarget(Next& next);
    int CarryAttributes();
    int RenameOverTarget(Next& next);

    const FileOps& ops_;
    int folder_ = -1;                  // the folder that holds the target
    std::string name_;                 // the target's name in it
    std::optional<FileInfo> existing_; // the target, when it exists
    int stream_ = -1;                  // standard output or the like, written where it stands
    int fd_ = -1;                      // the new file while it is written
    std::string temp_;                 // its temporary name, once it has one
};

} // namespace rze
