/*
 * Wraps std::filesystem behind UTF-16 path strings. Every entry point first turns away an empty
 * path or one holding a NUL through IsUsable, then converts it with ToPath. It calls the
 * std::error_code overloads, so a failure comes back as false, an empty string or the system's
 * error number. The existence checks share StatusOf, which follows links, while MakeOwnFolders and
 * VisitFolder look at each link itself through symlink_status.
 */
#include "platform/std_file_system.h"

#include "base/unicode.h"
#include "platform/file_errors.h"

#include <filesystem>
#include <system_error>

namespace rze {
namespace fs = std::filesystem;

namespace {

// A NUL would cut the name short in the system calls and reach another entry.
bool IsUsable(const std::u16string& path) {
    return !path.empty() && path.find(u'\0') == std::u16string::npos;
}

fs::path ToPath(const std::u16string& path) {
#ifdef _WIN32
    // On Windows wchar_t is 16 bits wide, so each UTF-16 unit is copied across unchanged,
    // surrogate pairs included.
    return fs::path(std::wstring(path.begin(), path.end()));
#else
    // Elsewhere the system is handed the name as UTF-8 bytes.
    return fs::path(ToUtf8(path));
#endif
}

std::u16string FromPath(const fs::path& path) {
#ifdef _WIN32
    const std::wstring wide = path.wstring();
    return std::u16string(wide.begin(), wide.end());
#else
    return FromUtf8(path.string());
#endif
}

// The status with links followed; nothing when the entry or a link's target cannot be reached.
bool StatusOf(const std::u16string& path, fs::file_status& status) {
    if (!IsUsable(path)) {
        return false;
    }
    std::error_code error;
    status = fs::status(ToPath(path), error);
    // fs::status reports a missing entry as type not_found without setting an error, so it is
    // fs::exists that turns that case into false.
    return !error && fs::exists(status);
}

} // namespace

// The path is made absolute against the current folder and then normalised by its spelling alone,
// without touching the disk, so links stay as they are: "a/./b/../c" from "/home/u" gives
// "/home/u/a/c".
std::u16string StdFileSystem::FullPath(const std::u16string& path) {
    if (!IsUsable(path)) {
        return {};
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(ToPath(path), error);
    if (error) {
        return {};
    }
    return FromPath(absolute.lexically_normal());
}

bool StdFileSystem::DirectoryExists(const std::u16string& path) {
    fs::file_status status;
    return StatusOf(path, status) && fs::is_directory(status);
}

bool StdFileSystem::FileExists(const std::u16string& path) {
    fs::file_status status;
    // Anything that exists and is not a folder counts here, a FIFO or a device included, unlike
    // IsRegularFile.
    return StatusOf(path, status) && !fs::is_directory(status);
}

bool SameExistingFile(const std::u16string& first, const std::u16string& second) {
    if (!IsUsable(first) || !IsUsable(second)) {
        return false;
    }
    std::error_code error;
    const bool same = fs::equivalent(ToPath(first), ToPath(second), error);
    return same && !error;
}

bool StdFileSystem::CreateFolder(const std::u16string& path) {
    if (!IsUsable(path)) {
        return false;
    }
    std::error_code error;
    // create_directory gives false when the folder is already there, so this is true only for a
    // folder made just now, and its parent must already exist.
    const bool created = fs::create_directory(ToPath(path), error);
    return created && !error;
}

bool IsRegularFile(const std::u16string& path) {
    fs::file_status status;
    return StatusOf(path, status) && fs::is_regular_file(status);
}

std::u16string CanonicalPath(const std::u16string& path) {
    if (!IsUsable(path)) {
        return {};
    }
    std::error_code error;
    // weakly_canonical resolves the leading part of the path that exists and keeps the rest as
    // spelt, normalised.
    const fs::path canonical = fs::weakly_canonical(fs::absolute(ToPath(path), error), error);
    return error ? std::u16string() : FromPath(canonical);
}

int MakeOwnFolders(const std::u16string& base, const std::vector<std::u16string>& names) {
    if (!IsUsable(base)) {
        return kErrorNotFound;
    }
    fs::path folder = ToPath(base);
    // The data folder itself may be missing yet ($XDG_DATA_HOME is made when first needed).
    std::error_code made;
    // This makes the base and any missing parents in one call.
    fs::create_directories(folder, made);
    if (made) {
        return made.value();
    }
    for (const std::u16string& name : names) {
        if (!IsUsable(name)) {
            return kErrorInvalidName;
        }
        folder /= ToPath(name);
        std::error_code error;
        // symlink_status describes a link itself rather than its target, so a link on the way
        // falls through to the kErrorAccessDenied check below.
        const fs::file_status status = fs::symlink_status(folder, error);
        if (status.type() == fs::file_type::not_found) {
            // A false result with no error means the folder exists by this point, and that is not
            // treated as a failure.
            if (!fs::create_directory(folder, error) && error) {
                return error.value();
            }
            // Replacing the mode with owner_all leaves read, write and search for the owner alone
            // (mode 0700 on POSIX systems).
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
            continue;
        }
        if (error) {
            return error.value();
        }
        if (status.type() != fs::file_type::directory) {
            return kErrorAccessDenied;
        }
    }
    return 0;
}

int VisitFolder(const std::u16string& folder,
                const std::function<void(const FolderEntry&)>& visit) {
    if (!IsUsable(folder)) {
        return kErrorNotFound;
    }
    std::error_code error;
    fs::directory_iterator entries(ToPath(folder), error);
    if (error) {
        // A missing folder counts as empty, so visit is never called.
        return error == std::errc::no_such_file_or_directory ? 0 : error.value();
    }
    for (const fs::directory_entry& entry : entries) {
        // A link is reported as itself: a link to a folder has neither is_folder nor is_file set.
        const fs::file_status status = entry.symlink_status(error);
        if (error) {
            return error.value();
        }
        FolderEntry seen;
        seen.name = FromPath(entry.path().filename());
        seen.is_folder = status.type() == fs::file_type::directory;
        seen.is_file = status.type() == fs::file_type::regular;
        if (seen.is_file) {
            // Only regular files are given a size; every other entry keeps 0.
            seen.size = entry.file_size(error);
            if (error) {
                return error.value();
            }
        }
        visit(seen);
    }
    return 0;
}

int RemoveEntry(const std::u16string& path) {
    if (!IsUsable(path)) {
        return kErrorNotFound;
    }
    std::error_code error;
    // fs::remove gives false with no error when nothing is there, so a missing entry yields 0,
    // while a folder that is not empty fails with the system's error.
    fs::remove(ToPath(path), error);
    return error ? error.value() : 0;
}

} // namespace rze
