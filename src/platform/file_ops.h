#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rze {

// What the writer needs to know about a file, a folder or a link.
struct FileInfo {
    enum class Kind {
        kRegular,
        kDirectory,
        kLink,
        kFifo,
        kOther, // a device or a socket
    };
    Kind kind = Kind::kRegular;
    unsigned permissions = 0; // the mode bits 07777
    unsigned owner = 0;
    unsigned group = 0;
    std::uint64_t links = 1;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool SameFileAs(const FileInfo& other) const {
        return device == other.device && inode == other.inode;
    }
};

// A file's extended attributes, its access control list among them: names and values.
using ExtendedAttributes = std::vector<std::pair<std::string, std::string>>;

// The system calls behind AtomicReplacement. Every call returns 0 on success or the system's
// errno value, so that a test can derive from this class and make any one call fail. Names
// are looked up in an open folder (`folder`, a descriptor from OpenFolder or OpenFolderAt), so
// that a folder renamed or replaced while a save runs cannot send the save elsewhere. Paths and
// names are in the system's form (UTF-8, or any bytes).
//
// On Windows the same calls return the system's own error numbers (GetLastError), take each
// name as a whole UTF-8 path (converted to UTF-16 for the W functions) and leave the folder
// arguments unused, as the system looks names up by path; the calls that have no counterpart
// there (unnamed files, folders opened for lookup, extended attributes) return
// ERROR_NOT_SUPPORTED, and owners and mode bits are left as the system sets them. There a link
// is a symbolic link or a junction, ReadLinkAt gives the full path of what the whole chain of
// links leads to, and RenameAt gives the new file the Hidden and System attributes of the one
// it replaces.
class FileOps {
public:
    virtual ~FileOps() = default;

    // The user whose rights the file system applies (the effective user).
    virtual unsigned EffectiveUser() const;

    // Opens the folder a path starts from: "/" for an absolute path, the current folder else.
    [[nodiscard]] virtual int OpenStartFolder(bool absolute, int& folder) const;
    // Opens the folder `name` in `folder` ("." and ".." included) without following a link.
    [[nodiscard]] virtual int OpenFolderAt(int folder, const std::string& name, int& sub) const;
    // The entry `name` in `folder`, a link itself rather than where it leads; an empty name
    // gives the folder itself.
    [[nodiscard]] virtual int InspectAt(int folder, const std::string& name, FileInfo& info) const;
    // The text of the link `name` in `folder`.
    [[nodiscard]] virtual int ReadLinkAt(int folder, const std::string& name,
                                         std::string& target) const;
    // Whether the real user may write `name` in `folder` (the rule of access(2)); an empty
    // name asks whether the effective user may add and remove entries in the folder.
    [[nodiscard]] virtual int CheckWritableAt(int folder, const std::string& name) const;

    // A new file in `folder` with no name yet, for writing (mode & ~umask); EOPNOTSUPP (or
    // what the system says) where the file system has no unnamed files.
    [[nodiscard]] virtual int CreateUnnamed(int folder, unsigned mode, int& fd) const;
    // Gives the unnamed file `fd` the name `name` in `folder`; EEXIST when the name is taken.
    [[nodiscard]] virtual int LinkUnnamed(int fd, int folder, const std::string& name) const;
    // Creates `name` in `folder`, which must not exist yet, for writing (mode & ~umask).
    [[nodiscard]] virtual int CreateNew(int folder, const std::string& name, unsigned mode,
                                        int& fd) const;
    // Opens the existing `name` in `folder` for writing in place, without following a link
    // and without waiting for a FIFO's reader (ENXIO when it has none), and without emptying it.
    [[nodiscard]] virtual int OpenExisting(int folder, const std::string& name, int& fd) const;
    // A second descriptor for the open file `fd` (standard output, say).
    [[nodiscard]] virtual int Duplicate(int fd, int& copy) const;
    // Opens the regular file `name` in `folder` for reading, as OpenForReadingAt does.
    [[nodiscard]] virtual int OpenToReadAt(int folder, const std::string& name, int& fd) const;
    // One read, as ReadSome does.
    [[nodiscard]] virtual int Read(int fd, char* data, std::size_t size, std::size_t& got) const;
    // Opens `name` in `folder` (a link itself, not followed) only to look at it and at its
    // extended attributes: never its content, so that even a device is safe to open this way.
    [[nodiscard]] virtual int OpenToInspectAt(int folder, const std::string& name, int& fd) const;

    [[nodiscard]] virtual int Inspect(int fd, FileInfo& info) const;
    [[nodiscard]] virtual int SetOwner(int fd, unsigned owner, unsigned group) const;
    [[nodiscard]] virtual int SetPermissions(int fd, unsigned permissions) const;
    // Cuts the file to `length` bytes.
    [[nodiscard]] virtual int Truncate(int fd, std::uint64_t length) const;
    // Makes sure that the file may grow to `length` bytes (EFBIG beyond the process's file-size
    // limit) and reserves the disk space for them without changing the file's size, so that
    // writing that much cannot run out of room halfway; 0 where the file system reserves
    // nothing ahead.
    [[nodiscard]] virtual int Reserve(int fd, std::uint64_t length) const;
    // All the extended attributes of the open file that the program may read (none where the
    // file system has none).
    [[nodiscard]] virtual int ReadAttributes(int fd, ExtendedAttributes& attributes) const;
    [[nodiscard]] virtual int SetAttribute(int fd, const std::string& name,
                                           const std::string& value) const;
    [[nodiscard]] virtual int RemoveAttribute(int fd, const std::string& name) const;
    // One write; `written` may come back smaller than `size`.
    [[nodiscard]] virtual int Write(int fd, const char* data, std::size_t size,
                                    std::size_t& written) const;
    [[nodiscard]] virtual int Sync(int fd) const;
    // Makes the folder's entries (a rename in it) durable.
    [[nodiscard]] virtual int SyncFolder(int folder) const;
    virtual int Close(int fd) const;
    virtual int CloseFolder(int folder) const;
    // Renames `from` over `to`, both in `folder`.
    [[nodiscard]] virtual int RenameAt(int folder, const std::string& from,
                                       const std::string& to) const;
    virtual int RemoveAt(int folder, const std::string& name) const;
};

// The real system calls.
const FileOps& SystemFileOps();

// Opens a regular file for reading. What the path names is looked at on a descriptor that
// cannot read nor act on it, and only a regular file is then opened for reading, the very one
// looked at: whatever replaces the name meanwhile, a FIFO is never waited on and a device never
// opened. EISDIR for a folder, EACCES for anything else that is not a regular file. Returns 0
// or the system's errno value; fd is -1 unless it returns 0.
[[nodiscard]] int OpenForReading(const std::string& path, int& fd);

// The same for `name` in an open folder, without following a link.
[[nodiscard]] int OpenForReadingAt(int folder, const std::string& name, int& fd);

// Reads a whole regular file of at most `max_size` bytes (EFBIG when it is longer) into
// `content` through the calls of `ops`. Returns 0 or the system's errno value.
[[nodiscard]] int ReadWholeFile(const FileOps& ops, int fd, std::size_t max_size,
                                std::string& content);

// One read of up to `size` bytes into `data`, repeated when interrupted; `got` is 0 at the end
// of the file. Returns 0 or the system's errno value.
[[nodiscard]] int ReadSome(int fd, char* data, std::size_t size, std::size_t& got);

// Closes a descriptor the readers opened.
void CloseQuietly(int fd);

// The open descriptor that a path names: 1 for "/dev/stdout", 2 for "/dev/stderr", N for
// "/dev/fd/N" and "/proc/self/fd/N"; -1 for any other path. Opening such a name would open the
// file behind the descriptor afresh (emptying the file a shell's ">>" appends to).
int DescriptorNamedBy(std::string_view path);

// While a temporary file name exists, a signal that ends the program (SIGHUP, SIGINT,
// SIGTERM) removes it first and then acts as before; a signal the program ignores stays
// ignored. One name at a time: arming again replaces it. Disarm once the name is gone. A signal
// that arrives while either runs is held back until it is done, and then acts: it is never
// lost, and the program never ends in the middle of them.
void ArmTemporaryCleanup(int folder, const std::string& name);
void DisarmTemporaryCleanup();

// Holds back the signals that end the program (SIGHUP, SIGINT, SIGTERM) while it lives; one
// that arrived meanwhile acts when it ends. For steps that must not stop halfway, such as
// writing a file in place; never around anything that may wait without end.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    alignas(8) unsigned char saved_[128]; // the signal mask before, as the system stores it
};

// Writes all the bytes to `fd`; ENOSPC when a write takes none. Returns 0 or errno.
[[nodiscard]] int WriteAll(const FileOps& ops, int fd, const char* data, std::size_t size);

} // namespace rze
