// The file calls on Windows: UTF-16 names through the W functions, binary files, the system's
// own error numbers (GetLastError). There a "folder" argument is not used and each name is a
// whole path, as the system looks names up by path; descriptors are the C runtime's, each on a
// handle of the system's.
#include "base/unicode.h"
#include "platform/file_errors.h"
#include "platform/file_ops.h"
#include "wide_text.h"

#include <fcntl.h>
#include <io.h>
#include <vector>
#include <windows.h>

namespace rze {

namespace {

constexpr int kNotSupported = ERROR_NOT_SUPPORTED;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a replacement carries over from the file it replaces.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

std::wstring Wide(const std::string& path) {
    return ToWide(FromUtf8(path));
}

int LastError() {
    const DWORD error = ::GetLastError();
    return error == 0 ? ERROR_GEN_FAILURE : static_cast<int>(error);
}

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Hands the handle to the C runtime as a descriptor; the handle is closed when that fails.
int Adopt(HANDLE handle, int flags, int& fd) {
    fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return ERROR_TOO_MANY_OPEN_FILES;
    }
    return 0;
}

// `attributes`, when given, receives the file's attributes (0 for a device).
int InfoOf(HANDLE handle, FileInfo& info, DWORD* attributes = nullptr) {
    info = FileInfo();
    if (attributes != nullptr) {
        *attributes = 0;
    }
    const DWORD type = ::GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
            return LastError();
        }
        info.kind = FileInfo::Kind::kOther; // a device, the console or a pipe
        info.permissions = 0666;
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION data{};
    if (!::GetFileInformationByHandle(handle, &data)) {
        return LastError();
    }
    if (attributes != nullptr) {
        *attributes = data.dwFileAttributes;
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        info.kind = FileInfo::Kind::kDirectory;
    }
    // The read-only attribute stands where the write bits stand elsewhere.
    info.permissions = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    info.links = data.nNumberOfLinks;
    info.device = data.dwVolumeSerialNumber;
    info.inode = (std::uint64_t{data.nFileIndexHigh} << 32) | data.nFileIndexLow;
    return 0;
}

// Opens the path only to look at it: that never touches a device's data nor meets another
// program's sharing mode. With `follow` a link is followed to what it leads to; without, the
// link itself is opened.
int OpenToInspect(const std::string& path, bool follow, HANDLE& handle) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    handle = ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                           OPEN_EXISTING, flags, nullptr);
    return handle == INVALID_HANDLE_VALUE ? LastError() : 0;
}

// A symbolic link or a junction: a reparse point that stands for another name. Other reparse
// points (a file kept in the cloud, a deduplicated one) are files of their own.
bool IsNameSurrogate(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) {
        return true; // the tag is unknown: taken for a link, whose target is then looked at
    }
    return IsReparseTagNameSurrogate(tag.ReparseTag);
}

// What the path leads to, a link followed.
int InspectFollowed(const std::string& path, FileInfo& info) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (const int error = OpenToInspect(path, true, handle)) {
        return error;
    }
    const int error = InfoOf(handle, info);
    ::CloseHandle(handle);
    return error;
}

} // namespace

unsigned FileOps::EffectiveUser() const {
    return 0;
}

int FileOps::OpenStartFolder(bool, int& folder) const {
    folder = -1;
    return kNotSupported;
}

int FileOps::OpenFolderAt(int, const std::string&, int& sub) const {
    sub = -1;
    return kNotSupported;
}

int FileOps::InspectAt(int, const std::string& name, FileInfo& info) const {
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (const int error = OpenToInspect(name, false, handle)) {
        return error;
    }
    DWORD attributes = 0;
    const int error = InfoOf(handle, info, &attributes);
    if (error == 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsNameSurrogate(handle)) {
        info.kind = FileInfo::Kind::kLink;
    }
    ::CloseHandle(handle);
    return error;
}

// The system resolves the whole chain of links at once: the result is the full path of the
// file or folder at its end, in the form the W functions take ("\\?\C:\...").
int FileOps::ReadLinkAt(int, const std::string& name, std::string& target) const {
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (const int error = OpenToInspect(name, true, handle)) {
        return error;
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
    const int error = length == 0 ? LastError() : 0;
    ::CloseHandle(handle);
    if (error == 0) {
        target = ToUtf8(FromWide(std::wstring_view(buffer.data(), length)));
    }
    return error;
}

int FileOps::CheckWritableAt(int, const std::string& name) const {
    if (name.empty()) {
        return 0;
    }
    // Opened for writing as a save would, without changing it: refused when the file is
    // read-only, may not be written, or another program holds it without sharing it.
    HANDLE handle =
        ::CreateFileW(Wide(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    ::CloseHandle(handle);
    return 0;
}

int FileOps::CreateUnnamed(int, unsigned, int& fd) const {
    fd = -1;
    return kNotSupported;
}

int FileOps::LinkUnnamed(int, int, const std::string&) const {
    return kNotSupported;
}

int FileOps::CreateNew(int, const std::string& name, unsigned, int& fd) const {
    fd = -1;
    HANDLE handle = ::CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    return Adopt(handle, _O_WRONLY, fd);
}

int FileOps::OpenExisting(int, const std::string& name, int& fd) const {
    fd = -1;
    HANDLE handle =
        ::CreateFileW(Wide(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    return Adopt(handle, _O_WRONLY, fd);
}

int FileOps::Duplicate(int fd, int& copy) const {
    copy = ::_dup(fd);
    return copy < 0 ? ERROR_INVALID_HANDLE : 0;
}

int FileOps::Inspect(int fd, FileInfo& info) const {
    return InfoOf(HandleOf(fd), info);
}

int FileOps::SetOwner(int, unsigned, unsigned) const {
    return 0; // the new file belongs to the user who saves, as any file the user makes
}

int FileOps::SetPermissions(int, unsigned) const {
    return 0; // no mode bits: the folder's access rules apply to the new file
}

int FileOps::Truncate(int fd, std::uint64_t length) const {
    const HANDLE handle = HandleOf(fd);
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    if (!::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) || !::SetEndOfFile(handle)) {
        return LastError();
    }
    return 0;
}

int FileOps::Reserve(int, std::uint64_t) const {
    return 0; // the room is found as the file is written
}

int FileOps::OpenToInspectAt(int, const std::string&, int& fd) const {
    fd = -1;
    return kNotSupported;
}

int FileOps::ReadAttributes(int, ExtendedAttributes& attributes) const {
    attributes.clear();
    return kNotSupported;
}

int FileOps::SetAttribute(int, const std::string&, const std::string&) const {
    return kNotSupported;
}

int FileOps::RemoveAttribute(int, const std::string&) const {
    return kNotSupported;
}

int FileOps::Write(int fd, const char* data, std::size_t size, std::size_t& written) const {
    DWORD done = 0;
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    if (!::WriteFile(HandleOf(fd), data, chunk, &done, nullptr)) {
        written = 0;
        return LastError();
    }
    written = done;
    return 0;
}

int FileOps::Sync(int fd) const {
    return ::FlushFileBuffers(HandleOf(fd)) ? 0 : LastError();
}

int FileOps::SyncFolder(int) const {
    return 0; // the replacement itself is written through (MOVEFILE_WRITE_THROUGH)
}

int FileOps::Close(int fd) const {
    return ::_close(fd) == 0 ? 0 : ERROR_INVALID_HANDLE;
}

int FileOps::CloseFolder(int) const {
    return 0;
}

// The new file first takes the Hidden and System attributes of the file it replaces, as the
// system's own ReplaceFileW would give it: a file the user hid stays hidden.
int FileOps::RenameAt(int, const std::string& from, const std::string& to) const {
    const std::wstring source = Wide(from);
    const std::wstring target = Wide(to);
    const DWORD old_attributes = ::GetFileAttributesW(target.c_str());
    if (old_attributes != INVALID_FILE_ATTRIBUTES && (old_attributes & kKeptAttributes) != 0) {
        const DWORD new_attributes = ::GetFileAttributesW(source.c_str());
        if (new_attributes == INVALID_FILE_ATTRIBUTES ||
            !::SetFileAttributesW(source.c_str(),
                                  (new_attributes & ~(kKeptAttributes | FILE_ATTRIBUTE_NORMAL)) |
                                      (old_attributes & kKeptAttributes))) {
            return LastError();
        }
    }
    if (!::MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return LastError();
    }
    return 0;
}

int FileOps::RemoveAt(int, const std::string& name) const {
    return ::DeleteFileW(Wide(name).c_str()) ? 0 : LastError();
}

const FileOps& SystemFileOps() {
    static const FileOps ops;
    return ops;
}

int OpenForReading(const std::string& path, int& fd) {
    // Looked at before it is opened for reading, so that no device is ever read.
    fd = -1;
    FileInfo info;
    if (const int error = InspectFollowed(path, info)) {
        return error;
    }
    if (info.kind != FileInfo::Kind::kRegular) {
        return ERROR_ACCESS_DENIED;
    }
    // Other programs may read the file meanwhile but not write it: one that holds it open for
    // writing makes this a sharing violation rather than a read of half-written content.
    HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    if (InfoOf(handle, info) != 0 || info.kind != FileInfo::Kind::kRegular) {
        ::CloseHandle(handle);
        return ERROR_ACCESS_DENIED;
    }
    return Adopt(handle, _O_RDONLY, fd);
}

int OpenForReadingAt(int, const std::string& name, int& fd) {
    return OpenForReading(name, fd);
}

int ReadSome(int fd, char* data, std::size_t size, std::size_t& got) {
    DWORD done = 0;
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    if (!::ReadFile(HandleOf(fd), data, chunk, &done, nullptr)) {
        got = 0;
        const int error = LastError();
        return error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE ? 0 : error;
    }
    got = done;
    return 0;
}

void CloseQuietly(int fd) {
    if (fd >= 0) {
        ::_close(fd);
    }
}

// No signals end a program there as they do elsewhere; a temporary name left by a program that
// was killed is removed by no one, as with any program.
void ArmTemporaryCleanup(int, const std::string&) {}

void DisarmTemporaryCleanup() {}

EndingSignalsHeld::EndingSignalsHeld() : saved_() {}

EndingSignalsHeld::~EndingSignalsHeld() = default;

} // namespace rze
