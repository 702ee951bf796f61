#include "profile_file.h"

#include "base/errors.h"
#include "platform/atomic_replacement.h"
#include "platform/file_ops.h"
#include "platform/native_path.h"
#include "profile_integer.h"
#include "profile_text.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace rze {

namespace {

// The path in the system's form, or nothing when the system cannot take it.
std::optional<std::string> SystemPath(const std::u16string& path) {
    try {
        return NativePath(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The whole content of a regular file, or the system error that prevented reading it.
int ReadWholeFile(const std::string& path, std::string& content) {
    int fd = -1;
    mode_t mode = 0;
    if (const int error = OpenForReading(path, fd, mode); error != 0) {
        return error;
    }
    int error = S_ISREG(mode) ? 0 : EISDIR;
    char block[16 * 1024];
    while (error == 0) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errno;
        } else if (n == 0) {
            break;
        } else {
            content.append(block, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return error;
}

} // namespace

std::u16string ReadProfileString(const std::u16string& path, std::u16string_view section,
                                 std::u16string_view key, std::u16string_view default_value) {
    const auto native = SystemPath(path);
    std::string content;
    if (!native || ReadWholeFile(*native, content) != 0) {
        return std::u16string(default_value);
    }
    auto value = FindProfileValue(content, section, key);
    return value ? std::move(*value) : std::u16string(default_value);
}

std::int32_t ReadProfileInteger(const std::u16string& path, std::u16string_view section,
                                std::u16string_view key, std::int32_t default_value) {
    // A missing key and an unreadable value both end in the default.
    const std::u16string text = ReadProfileString(path, section, key, u"");
    return ParseProfileInteger(text).value_or(default_value);
}

bool WriteProfileString(const std::u16string& path, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value, const FileOps& ops) {
    if (!IsWritableProfileEntry(section, key, value)) {
        return false;
    }
    const auto native = SystemPath(path);
    if (!native) {
        return false;
    }
    AtomicReplacement file(ops);
    std::string content;
    if (file.Resolve(*native) != 0 ||
        (file.target_exists() && ReadWholeFile(file.target(), content) != 0)) {
        return false;
    }
    const std::string updated = WithProfileValue(content, section, key, value);
    return file.Begin() == 0 && file.Write(updated.data(), updated.size()) == 0 &&
           file.Commit() == 0;
}

} // namespace rze
