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
#include <windows.h>

namespace rze {

namespace {

constexpr int kNotSupported = ERROR_NOT_SUPPORTED;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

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

int InfoOf(HANDLE handle, FileInfo& info) {
    info = FileInfo();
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

// Opens what the path leads to (a link followed) only to look at it: that never touches a
// device's data nor meets another program's sharing mode.
int OpenToInspect(const std::string& path, HANDLE& handle) {
    handle = ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return handle == INVALID_HANDLE_VALUE ? LastError() : 0;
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
    if (const int error = OpenToInspect(name, handle)) {
        return error;
    }
    const int error = InfoOf(handle, info);
    ::CloseHandle(handle);
    return error;
}

int FileOps::ReadLinkAt(int, const std::string&, std::string&) const {
    return kNotSupported;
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

int FileOps::RenameAt(int, const std::string& from, const std::string& to) const {
    if (!::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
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
    if (const int error = SystemFileOps().InspectAt(-1, path, info)) {
        return error;
    }
    if (info.kind != FileInfo::Kind::kRegular) {
        return ERROR_ACCESS_DENIED;
    }
    HANDLE handle =
        ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
