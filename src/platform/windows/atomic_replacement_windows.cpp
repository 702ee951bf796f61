// The safe save on Windows. The system looks names up by path, so the target is found by its
// path (a symbolic link or a junction followed to the file it leads to), and the new content
// goes to a temporary file in the target's folder that MoveFileExW moves over the target,
// written through to the disk, with the old file's Hidden and System attributes. A file that
// the system will not let be replaced while another program holds it open, sharing it for
// writing, is written in place. Every file call goes through FileOps. The POSIX owner, mode
// bits, unnamed files and the protected-symlinks rule have no counterpart there.
#include "platform/atomic_replacement.h"
#include "platform/file_errors.h"
#include "platform/native_path.h"

#include <windows.h>

namespace rze {

namespace {

// Follows the symbolic link or junction `path` (InspectAt gave `info.kind == kLink`): `path`
// becomes the full path of the file or folder at the end of the chain, and `info` describes
// that. A link whose end is missing gives ERROR_FILE_NOT_FOUND, so that no file is made at a
// place a link chooses.
int FollowLinkChain(const FileOps& ops, std::string& path, FileInfo& info) {
    std::string end;
    if (const int error = ops.ReadLinkAt(-1, path, end)) {
        return error;
    }
    if (const int error = ops.InspectAt(-1, end, info)) {
        return error;
    }
    // The system resolves every link at once: one still standing is not ours to follow.
    if (info.kind == FileInfo::Kind::kLink) {
        return ERROR_CANT_RESOLVE_FILENAME;
    }
    path = std::move(end);
    return 0;
}

// The folder of a new file must be there (a link to a folder counts as that folder).
int CheckFolderOfNewFile(const FileOps& ops, const std::string& path) {
    std::string folder = FolderPart(path);
    if (folder.empty()) {
        return 0; // the current folder
    }
    FileInfo info;
    int error = ops.InspectAt(-1, folder, info);
    if (error == 0 && info.kind == FileInfo::Kind::kLink) {
        error = FollowLinkChain(ops, folder, info);
    }
    if (error == ERROR_FILE_NOT_FOUND || (error == 0 && info.kind != FileInfo::Kind::kDirectory)) {
        return ERROR_PATH_NOT_FOUND;
    }
    return error;
}

} // namespace

// Here the whole path names the target; folder_ only marks it as found.
int AtomicReplacement::Walk(const std::string& path) {
    if (path.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    FileInfo info;
    int error = ops_.InspectAt(-1, path, info);
    if (error == ERROR_FILE_NOT_FOUND) {
        if ((error = CheckFolderOfNewFile(ops_, path)) != 0) {
            return error;
        }
        folder_ = 0;
        name_ = path;
        return 0;
    }
    std::string target = path;
    if (error == 0 && info.kind == FileInfo::Kind::kLink) {
        error = FollowLinkChain(ops_, target, info);
    }
    if (error != 0) {
        return error;
    }
    if (info.kind == FileInfo::Kind::kDirectory) {
        return ERROR_ACCESS_DENIED;
    }
    folder_ = 0;
    name_ = std::move(target);
    existing_ = info;
    return 0;
}

int AtomicReplacement::MayWrite() const {
    if (existing_->kind != FileInfo::Kind::kRegular) {
        return 0; // a device: opened when it is written
    }
    if ((existing_->permissions & kWriteBits) == 0) {
        return ERROR_ACCESS_DENIED; // the read-only attribute
    }
    return ops_.CheckWritableAt(folder_, name_);
}

int AtomicReplacement::Save(const char* data, std::size_t size) {
    if (stream_ >= 0) {
        return WriteStream(data, size);
    }
    if (folder_ < 0) {
        return ERROR_INVALID_HANDLE; // not resolved
    }
    if (existing_ && (existing_->kind != FileInfo::Kind::kRegular || existing_->links > 1)) {
        return WriteInPlace(data, size);
    }
    if (existing_) {
        // Another program may have opened it since: a file it holds without sharing is left
        // alone (ERROR_SHARING_VIOLATION), before anything is written.
        if (const int error = ops_.CheckWritableAt(folder_, name_)) {
            return error;
        }
    }
    Next next = Next::kDone;
    const int error = Replace(data, size, false, next);
    if (next == Next::kWriteInPlace) {
        return WriteInPlace(data, size);
    }
    return error;
}

// Writes the new file under a temporary name beside the target and moves it over the target.
int AtomicReplacement::Replace(const char* data, std::size_t size, bool, Next& next) {
    next = Next::kDone;
    const std::string folder = FolderPart(name_);
    int error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < kMaxTempNameTries &&
                          (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS);
         ++attempt) {
        std::string name = folder + RandomTempName();
        error = ops_.CreateNew(folder_, name, 0, fd_);
        if (error == 0) {
            temp_ = std::move(name);
        } else {
            fd_ = -1;
        }
    }
    if (error != 0) {
        // A folder where no file may be made: the file itself may still be written.
        if (error == ERROR_ACCESS_DENIED && existing_) {
            next = Next::kWriteInPlace;
        }
        return error;
    }
    error = WriteAll(ops_, fd_, data, size);
    if (error == 0) {
        error = ops_.Sync(fd_);
    }
    if (error == 0) {
        error = ops_.Close(fd_);
        fd_ = -1; // gone even when closing reports an error
    }
    if (error == 0) {
        error = ops_.RenameAt(folder_, temp_, name_);
    }
    if (error != 0) {
        CloseFile();
        RemoveTemporary();
        // The system refuses to replace a file that another program holds open, even where
        // that program shares it for writing and deleting; writing it in place then works.
        if ((error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) &&
            ops_.CheckWritableAt(folder_, name_) == 0) {
            next = Next::kWriteInPlace;
        }
        return error;
    }
    temp_.clear();
    return 0;
}

} // namespace rze
