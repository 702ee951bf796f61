// The safe save on Windows. The system looks names up by path, so the target is found by its
// path (a symbolic link or a junction followed to the file it leads to), and the new content
// goes to a temporary file in the target's folder that MoveFileExW moves over the target,
// written through to the disk. The POSIX owner, mode bits, unnamed files and the
// protected-symlinks rule have no counterpart there.
#include "base/unicode.h"
#include "platform/atomic_replacement.h"
#include "platform/file_errors.h"
#include "platform/native_path.h"
#include "wide_text.h"

#include <vector>
#include <windows.h>

namespace rze {

namespace {

// The entry itself, not what it leads to, is a symbolic link or a junction.
bool IsReparsePoint(const std::string& path) {
    HANDLE handle = ::CreateFileW(
        ToWide(FromUtf8(path)).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION data{};
    const bool link = ::GetFileInformationByHandle(handle, &data) &&
                      (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    ::CloseHandle(handle);
    return link;
}

// The path of the file a link leads to, in the form the W functions take.
int FinalPath(const std::string& path, std::string& final_path) {
    HANDLE handle = ::CreateFileW(ToWide(FromUtf8(path)).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return static_cast<int>(::GetLastError());
    }
    std::vector<wchar_t> buffer(MAX_PATH + 1);
    DWORD length = 0;
    for (;;) {
        length = ::GetFinalPathNameByHandleW(handle, buffer.data(),
                                             static_cast<DWORD>(buffer.size()), VOLUME_NAME_DOS);
        if (length < buffer.size()) {
            break;
        }
        buffer.resize(length + 1);
    }
    const int error = length == 0 ? static_cast<int>(::GetLastError()) : 0;
    ::CloseHandle(handle);
    if (error == 0) {
        final_path = ToUtf8(FromWide(std::wstring_view(buffer.data(), length)));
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
        // A new file, in a folder that must be there.
        const std::string folder = FolderPart(path);
        if (!folder.empty()) {
            FileInfo holder;
            const int folder_error = ops_.InspectAt(-1, folder, holder);
            if (folder_error == ERROR_FILE_NOT_FOUND ||
                (folder_error == 0 && holder.kind != FileInfo::Kind::kDirectory)) {
                return ERROR_PATH_NOT_FOUND;
            }
            if (folder_error != 0) {
                return folder_error;
            }
        }
        folder_ = 0;
        name_ = path;
        return 0;
    }
    if (error != 0) {
        return error;
    }
    if (info.kind == FileInfo::Kind::kDirectory) {
        return ERROR_ACCESS_DENIED;
    }
    name_ = path;
    if (IsReparsePoint(path)) {
        if ((error = FinalPath(path, name_)) != 0) {
            return error;
        }
    }
    folder_ = 0;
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
        return error;
    }
    temp_.clear();
    return 0;
}

} // namespace rze
