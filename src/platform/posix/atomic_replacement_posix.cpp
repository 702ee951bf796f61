#include "platform/atomic_replacement.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <random>
#include <string_view>
#include <utility>

namespace rze {

namespace {

// More links than this in one path make a loop, as the kernel counts them.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTempNameTries = 100;
constexpr unsigned kWriteBits = 0222;
constexpr unsigned kSetIdBits = 06000;
constexpr unsigned kSetGroupIdBit = 02000;
constexpr unsigned kStickyAndWorldWritable = 01002;
constexpr unsigned kNewFileMode = 0666;     // less the umask, as any new file
constexpr unsigned kReplacementMode = 0600; // until it gets the mode of the file it replaces
constexpr unsigned kUnchanged = static_cast<unsigned>(-1);

// The names between the slashes; a path that ends in a slash names a folder, as "." does.
void AppendComponents(std::string_view path, std::deque<std::string>& out,
                      std::deque<std::string>::iterator where) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) {
            parts.emplace_back(path.substr(start, slash - start));
        }
        start = slash + 1;
    }
    if (!path.empty() && path.back() == '/') {
        parts.emplace_back(".");
    }
    out.insert(where, parts.begin(), parts.end());
}

std::string RandomTempName(std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kDigits - 2);
    std::string name = ".~rze";
    for (int i = 0; i < 8; ++i) {
        name += kDigits[pick(random)];
    }
    name += ".tmp";
    return name;
}

// The file system has no unnamed files (or this kernel does not know them).
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// An unnamed file that cannot be given a name this way (no /proc, no privilege, no links on
// this file system): written again under a temporary name.
bool CannotNameUnnamed(int error) {
    return error == ENOENT || error == EPERM || error == EOPNOTSUPP || error == EXDEV;
}

// A folder that cannot be synced at all, as some file systems and read-only folders have it.
bool FolderSyncUnavailable(int error) {
    return error == EINVAL || error == EROFS || error == EACCES || error == EBADF || error == EPERM;
}

} // namespace

void AtomicReplacement::RemoveTemporary() noexcept {
    if (!temp_.empty()) {
        ops_.RemoveAt(folder_, temp_);
        temp_.clear();
        DisarmTemporaryCleanup();
    }
}

void AtomicReplacement::Reset() noexcept {
    CloseFile();
    RemoveTemporary();
    if (folder_ >= 0) {
        ops_.CloseFolder(folder_);
        folder_ = -1;
    }
    if (stream_ >= 0) {
        ops_.Close(stream_);
        stream_ = -1;
    }
    name_.clear();
    existing_.reset();
}

// Looks each name of the path up in the folder reached so far, following links by hand so
// that each one can be judged, and ends with folder_ holding the last name.
int AtomicReplacement::Walk(const std::string& path) {
    if (path.empty()) {
        return ENOENT;
    }
    std::deque<std::string> rest;
    AppendComponents(path, rest, rest.end());
    if (rest.empty()) {
        return EISDIR; // "/"
    }
    if (const int error = ops_.OpenStartFolder(path.front() == '/', folder_)) {
        return error;
    }
    int hops = 0;
    while (!rest.empty()) {
        const std::string name = std::move(rest.front());
        rest.pop_front();
        const bool last = rest.empty();
        FileInfo info;
        int error = 0;
        if (name == "." || name == "..") {
            info.kind = FileInfo::Kind::kDirectory;
        } else {
            error = ops_.InspectAt(folder_, name, info);
        }
        if (error == ENOENT && last) {
            name_ = name; // a new file
            return 0;
        }
        if (error != 0) {
            return error;
        }
        if (info.kind == FileInfo::Kind::kLink) {
            if (++hops > kMaxLinkHops) {
                return ELOOP;
            }
            if (const int refused = MayFollow(folder_, info)) {
                return refused;
            }
            std::string link;
            if (const int unreadable = ops_.ReadLinkAt(folder_, name, link)) {
                return unreadable;
            }
            if (link.empty()) {
                return ENOENT;
            }
            if (link.front() == '/') {
                ops_.CloseFolder(folder_);
                folder_ = -1;
                if (const int start = ops_.OpenStartFolder(true, folder_)) {
                    return start;
                }
            }
            AppendComponents(link, rest, rest.begin());
            if (rest.empty()) {
                return EISDIR; // a link to "/"
            }
            continue;
        }
        if (info.kind == FileInfo::Kind::kDirectory) {
            if (last) {
                return EISDIR;
            }
            int sub = -1;
            if (const int unopened = ops_.OpenFolderAt(folder_, name, sub)) {
                return unopened;
            }
            ops_.CloseFolder(folder_);
            folder_ = sub;
            continue;
        }
        if (!last) {
            return ENOTDIR;
        }
        name_ = name;
        existing_ = info;
    }
    return 0;
}

// The kernel's protected-symlinks rule.
int AtomicReplacement::MayFollow(int folder, const FileInfo& link) const {
    const unsigned user = ops_.EffectiveUser();
    if (link.owner == user) {
        return 0;
    }
    FileInfo holder;
    if (const int error = ops_.InspectAt(folder, "", holder)) {
        return error;
    }
    if ((holder.permissions & kStickyAndWorldWritable) != kStickyAndWorldWritable) {
        return 0;
    }
    return holder.owner == link.owner ? 0 : EACCES;
}

int AtomicReplacement::MayWrite() const {
    if ((existing_->permissions & kWriteBits) == 0) {
        return EACCES; // honoured even where the program's rights would ignore it
    }
    return ops_.CheckWritableAt(folder_, name_);
}

int AtomicReplacement::Save(const char* data, std::size_t size) {
    if (stream_ >= 0) {
        return WriteStream(data, size);
    }
    if (folder_ < 0) {
        return EBADF; // not resolved
    }
    if (existing_ && (existing_->kind != FileInfo::Kind::kRegular || existing_->links > 1 ||
                      ops_.CheckWritableAt(folder_, "") != 0)) {
        return WriteInPlace(data, size);
    }
    Next next = Next::kDone;
    int error = Replace(data, size, true, next);
    if (next == Next::kTryNamed) {
        error = Replace(data, size, false, next);
    }
    if (next == Next::kWriteInPlace) {
        return WriteInPlace(data, size);
    }
    return error;
}

// Writes the new file, unnamed or under a temporary name, and renames it over the target.
int AtomicReplacement::Replace(const char* data, std::size_t size, bool unnamed, Next& next) {
    next = Next::kDone;
    const unsigned mode = existing_ ? kReplacementMode : kNewFileMode;
    if (unnamed) {
        const int error = ops_.CreateUnnamed(folder_, mode, fd_);
        if (error != 0) {
            fd_ = -1;
            if (NoUnnamedFiles(error)) {
                next = Next::kTryNamed;
            }
            return error;
        }
    } else {
        std::mt19937 random(std::random_device{}());
        int error = EEXIST;
        for (int attempt = 0; attempt < kMaxTempNameTries && error == EEXIST; ++attempt) {
            std::string name = RandomTempName(random);
            // Armed before the name exists, so that no moment is left when it exists unguarded.
            ArmTemporaryCleanup(folder_, name);
            error = ops_.CreateNew(folder_, name, mode, fd_);
            if (error == 0) {
                temp_ = std::move(name);
            } else {
                DisarmTemporaryCleanup();
                fd_ = -1;
            }
        }
        if (error != 0) {
            return error;
        }
    }
    int error = existing_ ? KeepOwnerAndMode(fd_) : 0;
    if (error == 0) {
        error = WriteAll(ops_, fd_, data, size);
    }
    if (error == 0) {
        error = ops_.Sync(fd_);
    }
    if (error == 0 && unnamed) {
        error = NameTemporary(fd_);
        if (CannotNameUnnamed(error)) {
            next = Next::kTryNamed;
        }
    }
    if (error == 0) {
        error = ops_.Close(fd_);
        fd_ = -1; // gone even when closing reports an error
    }
    if (error == 0) {
        error = ops_.RenameAt(folder_, temp_, name_);
        // A sticky folder keeps others from renaming over a file that is not theirs.
        if (error == EPERM && existing_) {
            next = Next::kWriteInPlace;
        }
    }
    if (error != 0) {
        CloseFile();
        RemoveTemporary();
        return error;
    }
    temp_.clear();
    DisarmTemporaryCleanup();
    error = ops_.SyncFolder(folder_);
    return FolderSyncUnavailable(error) ? 0 : error;
}

// Gives the complete unnamed file a temporary name beside the target, for the rename.
int AtomicReplacement::NameTemporary(int fd) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < kMaxTempNameTries; ++attempt) {
        std::string name = RandomTempName(random);
        // Armed before the name exists, so that no moment is left when it exists unguarded.
        ArmTemporaryCleanup(folder_, name);
        const int error = ops_.LinkUnnamed(fd, folder_, name);
        if (error == 0) {
            temp_ = std::move(name);
            return 0;
        }
        DisarmTemporaryCleanup();
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

int AtomicReplacement::KeepOwnerAndMode(int fd) const {
    const FileInfo& old = *existing_;
    // Another owner needs privilege; the group alone, membership of it. Neither failure
    // stops the save.
    if (ops_.SetOwner(fd, old.owner, old.group) != 0) {
        (void)ops_.SetOwner(fd, kUnchanged, old.group); // the mode check below sees the result
    }
    FileInfo now;
    if (const int error = ops_.Inspect(fd, now)) {
        return error;
    }
    unsigned permissions = old.permissions;
    if (now.owner != old.owner) {
        permissions &= ~kSetIdBits;
    } else if (now.group != old.group) {
        permissions &= ~kSetGroupIdBit;
    }
    return ops_.SetPermissions(fd, permissions);
}

} // namespace rze
