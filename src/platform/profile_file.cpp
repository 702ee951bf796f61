#include "profile_file.h"

#include "channel_plan/errors.h"
#include "native_path.h"
#include "profile_integer.h"
#include "profile_text.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace rze {

namespace {

// More links in a row than this make a loop; the next system call then reports it.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTempNameTries = 100;
constexpr unsigned kWriteBits = 0222;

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
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        error = EISDIR;
    }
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

// The file that the path finally leads to through symbolic links.
std::string FinalTarget(const FileOps& ops, std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::string link;
        if (ops.ReadLink(path, link) != 0) {
            return path;
        }
        path = !link.empty() && link.front() == '/' ? link : FolderPart(path) + link;
    }
    return path;
}

std::string RandomSuffix(std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kDigits - 2);
    std::string suffix(8, ' ');
    for (char& c : suffix) {
        c = kDigits[pick(random)];
    }
    return suffix;
}

// A new temporary file in the target's folder: its name and open descriptor, or nothing.
std::optional<std::string> CreateTemp(const FileOps& ops, const std::string& target, int& fd) {
    std::mt19937 random(std::random_device{}());
    const std::string folder = FolderPart(target);
    for (int attempt = 0; attempt < kMaxTempNameTries; ++attempt) {
        std::string name = folder + ".~rze" + RandomSuffix(random) + ".tmp";
        const int error = ops.CreateNew(name, fd);
        if (error == 0) {
            return name;
        }
        if (error != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool WriteAll(const FileOps& ops, int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        std::size_t written = 0;
        if (ops.Write(fd, content.data() + done, content.size() - done, written) != 0 ||
            written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Puts the content in place of the target through a synced temporary file.
bool ReplaceFile(const FileOps& ops, const std::string& target, const std::string& content,
                 std::optional<unsigned> permissions) {
    int fd = -1;
    const auto temp = CreateTemp(ops, target, fd);
    if (!temp) {
        return false;
    }
    bool ok = (!permissions || ops.SetPermissions(fd, *permissions) == 0) &&
              WriteAll(ops, fd, content) && ops.Sync(fd) == 0;
    ok = ops.Close(fd) == 0 && ok;
    ok = ok && ops.Rename(*temp, target) == 0;
    if (!ok) {
        ops.Remove(*temp);
    }
    return ok;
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
    const std::string target = FinalTarget(ops, *native);
    FileInfo info;
    const int inspect_error = ops.Inspect(target, info);
    std::optional<unsigned> permissions;
    std::string content;
    if (inspect_error == 0) {
        // The program may run with rights that ignore the mode, so it honours it itself.
        if (info.is_directory || (info.permissions & kWriteBits) == 0 ||
            ReadWholeFile(target, content) != 0) {
            return false;
        }
        permissions = info.permissions;
    } else if (inspect_error != ENOENT) {
        return false;
    }
    return ReplaceFile(ops, target, WithProfileValue(content, section, key, value), permissions);
}

} // namespace rze
