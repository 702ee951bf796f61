/*
 * Captures a file's state as a FileIdentity and compares two captures. IdentifyFile turns the path
 * into the native form. It then tells a missing entry from one whose time cannot be read or that
 * cannot be opened as a regular file. Last, it reads the content in 64 KiB blocks, summing the
 * size and folding each byte into a 64-bit FNV-1a digest.
 */
#include "platform/file_identity.h"

#include "base/errors.h"
#include "platform/file_ops.h"
#include "platform/native_path.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

namespace rze {
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

fs::path ToFsPath(const std::string& native) {
#ifdef _WIN32
    // The native form is UTF-8 there too; std::filesystem would read a plain string in the
    // ANSI code page.
    return fs::path(std::u8string(native.begin(), native.end()));
#else
    return fs::path(native);
#endif
}

FileIdentity Unreadable() {
    FileIdentity identity;
    identity.state = FileIdentity::State::kUnreadable;
    return identity;
}

} // namespace

FileIdentity IdentifyFile(std::u16string_view path) {
    std::string native;
    try {
        native = NativePath(path);
    } catch (const Error&) {
        // A path NativePath rejects names nothing, so it counts as absent.
        return {};
    }
    std::error_code error;
    const fs::path fs_path = ToFsPath(native);
    // The error_code overloads never throw, and any status other than not_found goes on to be
    // read.
    if (const fs::file_status status = fs::status(fs_path, error);
        status.type() == fs::file_type::not_found) {
        return {};
    }
    const fs::file_time_type modified = fs::last_write_time(fs_path, error);
    if (error) {
        return Unreadable();
    }
    int fd = -1;
    if (OpenForReading(native, fd) != 0) {
        return Unreadable();
    }
    FileIdentity identity;
    identity.state = FileIdentity::State::kPresent;
    identity.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
    // An empty file thus keeps size 0 and the offset as its digest.
    identity.digest = kFnvOffset;
    std::array<char, 65536> block{};
    for (;;) {
        std::size_t got = 0;
        // A read that fails partway drops the partial digest rather than report a content never
        // seen whole.
        if (ReadSome(fd, block.data(), block.size(), got) != 0) {
            CloseQuietly(fd);
            return Unreadable();
        }
        if (got == 0) {
            break;
        }
        identity.size += got;
        for (std::size_t i = 0; i < got; ++i) {
            identity.digest = (identity.digest ^ static_cast<unsigned char>(block[i])) * kFnvPrime;
        }
    }
    CloseQuietly(fd);
    return identity;
}

bool SameFileIdentity(const FileIdentity& then, const FileIdentity& now) {
    if (then.state != now.state) {
        return false;
    }
    switch (then.state) {
    case FileIdentity::State::kAbsent:
        return true;
    case FileIdentity::State::kPresent:
        return then.size == now.size && then.modified == now.modified && then.digest == now.digest;
    case FileIdentity::State::kUnreadable:
        break;
    }
    return false;
}

} // namespace rze
