// The safe save on POSIX systems: the path walked name by name in open folders, links judged
// as the kernel would, the replacement made unnamed where it can be, and everything that
// decides who may use the file carried over to it.
#include "platform/atomic_replacement.h"
#include "platform/file_errors.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

namespace rze {

namespace {

// More links than this in one path make a loop, as the kernel counts them.
constexpr int kMaxLinkHops = 40;
constexpr unsigned kStickyAndWorldWritable = 01002;
constexpr unsigned kNewFileMode = 0666;     // less the umask, as any new file
constexpr unsigned kReplacementMode = 0600; // until it gets the mode of the file it replaces

// Puts the names between the slashes of `path` on top of `rest`, whose last element is the
// name taken next; a path that ends in a slash names a folder, as "." does.
void PushComponents(std::string_view path, std::vector<std::string>& rest) {
    std::vector<std::string> parts;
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
    rest.insert(rest.end(), std::make_move_iterator(parts.rbegin()),
                std::make_move_iterator(parts.rend()));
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

// A rename that only this target refuses: a sticky folder keeps others from renaming over a
// file that is not theirs (EPERM), and a mount point cannot be renamed over (EBUSY). The file
// itself may still be written.
bool RenameRefusedHere(int error) {
    return error == EPERM || error == EBUSY;
}

// A folder that cannot be synced at all, as some file systems and read-only folders have it.
bool FolderSyncUnavailable(int error) {
    return error == EINVAL || error == EROFS || error == EACCES || error == EBADF || error == EPERM;
}

// Two plain files that the same owner, group and mode bits guard alike.
bool SameKind(const FileInfo& a, const FileInfo& b) {
    return a.kind == FileInfo::Kind::kRegular && b.kind == FileInfo::Kind::kRegular &&
           a.owner == b.owner && a.group == b.group && a.permissions == b.permissions;
}

const std::string* ValueOf(const ExtendedAttributes& attributes, const std::string& name) {
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace

// ---- Finding the target ----

// Looks each name of the path up in the folder reached so far, following links by hand so
// that each one can be judged, and ends with folder_ holding the last name.
int AtomicReplacement::Walk(const std::string& path) {
    if (path.empty()) {
        return ENOENT;
    }
    std::vector<std::string> rest;
    PushComponents(path, rest);
    if (rest.empty()) {
        return EISDIR; // "/"
    }
    if (const int error = ops_.OpenStartFolder(path.front() == '/', folder_)) {
        return error;
    }
    int hops = 0;
    while (!rest.empty()) {
        const std::string name = std::move(rest.back());
        rest.pop_back();
        const bool last = rest.empty();
        FileInfo info;
        if (const int error = LookUp(name, info)) {
            if (error == ENOENT && last) {
                name_ = name; // a new file
                return 0;
            }
            return error;
        }
        int error = 0;
        switch (info.kind) {
        case FileInfo::Kind::kLink:
            error = FollowLink(name, info, rest, hops);
            break;
        case FileInfo::Kind::kDirectory:
            error = last ? EISDIR : EnterFolder(name);
            break;
        default:
            if (!last) {
                return ENOTDIR;
            }
            name_ = name;
            existing_ = info;
        }
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

int AtomicReplacement::LookUp(const std::string& name, FileInfo& info) const {
    if (name == "." || name == "..") {
        info.kind = FileInfo::Kind::kDirectory;
        return 0;
    }
    return ops_.InspectAt(folder_, name, info);
}

// Puts the link's text in front of the rest of the path, starting again at "/" for an
// absolute one.
int AtomicReplacement::FollowLink(const std::string& name, const FileInfo& link,
                                  std::vector<std::string>& rest, int& hops) {
    if (++hops > kMaxLinkHops) {
        return ELOOP;
    }
    if (const int refused = MayUseInFolder(link.owner)) {
        return refused; // the kernel's protected-symlinks rule
    }
    std::string target;
    if (const int error = ops_.ReadLinkAt(folder_, name, target)) {
        return error;
    }
    if (target.empty()) {
        return ENOENT;
    }
    if (target.front() == '/') {
        ops_.CloseFolder(folder_);
        folder_ = -1;
        if (const int error = ops_.OpenStartFolder(true, folder_)) {
            return error;
        }
    }
    PushComponents(target, rest);
    return rest.empty() ? EISDIR : 0; // a link to "/"
}

int AtomicReplacement::EnterFolder(const std::string& name) {
    int sub = -1;
    if (const int error = ops_.OpenFolderAt(folder_, name, sub)) {
        return error;
    }
    ops_.CloseFolder(folder_);
    folder_ = sub;
    return 0;
}

// The kernel's rule for sticky folders that anyone may write: an entry there (a link, a FIFO,
// a regular file) is used only when it belongs to the user or to the folder's owner, so that
// what another user planted in /tmp leads nowhere and receives nothing.
int AtomicReplacement::MayUseInFolder(unsigned owner) const {
    if (owner == ops_.EffectiveUser()) {
        return 0;
    }
    FileInfo holder;
    if (const int error = ops_.InspectAt(folder_, "", holder)) {
        return error;
    }
    if ((holder.permissions & kStickyAndWorldWritable) != kStickyAndWorldWritable) {
        return 0;
    }
    return holder.owner == owner ? 0 : EACCES;
}

int AtomicReplacement::MayWrite() const {
    const FileInfo& target = *existing_;
    if ((target.permissions & kWriteBits) == 0) {
        return EACCES; // honoured even where the program's rights would ignore it
    }
    if (target.kind == FileInfo::Kind::kRegular || target.kind == FileInfo::Kind::kFifo) {
        if (const int refused = MayUseInFolder(target.owner)) {
            return refused;
        }
    }
    return ops_.CheckWritableAt(folder_, name_);
}

// ---- Saving ----

int AtomicReplacement::Save(const char* data, std::size_t size) {
    if (stream_ >= 0) {
        return WriteStream(data, size);
    }
    if (folder_ < 0) {
        return EBADF; // not resolved
    }
    if (existing_ && !MayReplace()) {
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

// A plain file of one name, in a folder where the program may add and remove names. A file that
// has no name left was replaced by another save while this one looked at it: what stands there
// now is replaced in turn.
bool AtomicReplacement::MayReplace() const {
    return existing_->kind == FileInfo::Kind::kRegular && existing_->links <= 1 &&
           ops_.CheckWritableAt(folder_, "") == 0;
}

// Writes the new file, unnamed or under a temporary name, gives it what the target has, and
// renames it over the target.
int AtomicReplacement::Replace(const char* data, std::size_t size, bool unnamed, Next& next) {
    next = Next::kDone;
    if (const int error =
            CreateReplacement(unnamed, existing_ ? kReplacementMode : kNewFileMode, next)) {
        return error;
    }
    int error = WriteAll(ops_, fd_, data, size);
    if (error == 0 && existing_) {
        error = TakeOverFromTarget(next);
    }
    if (error == 0) {
        error = ops_.Sync(fd_);
    }
    if (error == 0 && unnamed) {
        error = ClaimTemporaryName(
            [&](const std::string& name) { return ops_.LinkUnnamed(fd_, folder_, name); });
        if (CannotNameUnnamed(error)) {
            next = Next::kTryNamed;
        }
    }
    if (error == 0) {
        error = ops_.Close(fd_);
        fd_ = -1; // gone even when closing reports an error
    }
    if (error == 0) {
        error = RenameOverTarget(next);
    }
    if (error != 0) {
        CloseFile();
        RemoveTemporary();
        return error;
    }
    const int synced = ops_.SyncFolder(folder_);
    return FolderSyncUnavailable(synced) ? 0 : synced;
}

int AtomicReplacement::CreateReplacement(bool unnamed, unsigned mode, Next& next) {
    if (!unnamed) {
        return ClaimTemporaryName([&](const std::string& name) {
            const int error = ops_.CreateNew(folder_, name, mode, fd_);
            if (error != 0) {
                fd_ = -1;
            }
            return error;
        });
    }
    const int error = ops_.CreateUnnamed(folder_, mode, fd_);
    if (error != 0) {
        fd_ = -1;
        if (NoUnnamedFiles(error)) {
            next = Next::kTryNamed;
        }
    }
    return error;
}

// Makes a random name beside the target exist through `make` (EEXIST when it is taken). The
// cleanup is armed before the name can exist, so that no moment is left when it exists
// unguarded.
int AtomicReplacement::ClaimTemporaryName(const std::function<int(const std::string&)>& make) {
    for (int attempt = 0; attempt < kMaxTempNameTries; ++attempt) {
        std::string name = RandomTempName();
        ArmTemporaryCleanup(folder_, name);
        const int error = make(name);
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

// Gives the new file what decides who may use the target: its owner and group, its extended
// attributes (the access control list among them) and its mode bits, in this order, since a
// change of owner clears set-ID bits and capabilities and the mode bits must agree with the
// list. Where the owner, the group or an attribute cannot be carried over, the target is
// written in place instead: a save never changes who owns a file nor widens anyone's access.
int AtomicReplacement::TakeOverFromTarget(Next& next) {
    const FileInfo& old = *existing_;
    int error = ops_.SetOwner(fd_, old.owner, old.group);
    if (error == 0) {
        error = CarryAttributes();
    }
    if (error != 0) {
        next = Next::kWriteInPlace;
        return error;
    }
    return ops_.SetPermissions(fd_, old.permissions);
}

// Makes the new file's extended attributes those of the target: what the new file got on its
// own (from the folder's default access control list, say) and the target lacks goes, and
// what the target has comes along. The target is read where it stands now; another save may
// have replaced it meanwhile with a file just like it, whose attributes are then the ones to
// keep.
int AtomicReplacement::CarryAttributes() {
    int target = -1;
    if (const int error = ops_.OpenToInspectAt(folder_, name_, target)) {
        return error;
    }
    FileInfo now;
    ExtendedAttributes wanted;
    int error = ops_.Inspect(target, now);
    if (error == 0 && !now.SameFileAs(*existing_) && !SameKind(now, *existing_)) {
        error = kErrorReplacedMeanwhile;
    }
    if (error == 0) {
        error = ops_.ReadAttributes(target, wanted);
    }
    ops_.Close(target);
    ExtendedAttributes present;
    if (error == 0) {
        error = ops_.ReadAttributes(fd_, present);
    }
    for (std::size_t i = 0; error == 0 && i < present.size(); ++i) {
        if (ValueOf(wanted, present[i].first) == nullptr) {
            error = ops_.RemoveAttribute(fd_, present[i].first);
        }
    }
    for (std::size_t i = 0; error == 0 && i < wanted.size(); ++i) {
        const auto& [name, value] = wanted[i];
        const std::string* has = ValueOf(present, name);
        if (has == nullptr || *has != value) {
            error = ops_.SetAttribute(fd_, name, value);
        }
    }
    return error;
}

int AtomicReplacement::RenameOverTarget(Next& next) {
    const int error = ops_.RenameAt(folder_, temp_, name_);
    if (error != 0) {
        if (RenameRefusedHere(error) && existing_) {
            next = Next::kWriteInPlace;
        }
        return error;
    }
    temp_.clear(); // the name is gone with the rename
    DisarmTemporaryCleanup();
    return 0;
}

} // namespace rze
