#include "undecoded_names.h"

#ifdef _WIN32

namespace rze {

std::u16string RecoverUndecodedName(const std::u16string& path) {
    return path;
}

} // namespace rze

#else

#include "base/unicode.h"
#include "native_path.h"

#include <dirent.h>
#include <memory>
#include <optional>
#include <string_view>

namespace rze {

namespace {

constexpr char16_t kReplacement = u'\xFFFD';

// True when `decoded` (with U+FFFD for undecodable bytes) is a reading of `name` (with those
// bytes as the lone surrogates of FromUtf8): a run of U+FFFD stands for a run of such bytes.
bool ReadsAs(std::u16string_view decoded, std::u16string_view name) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < decoded.size()) {
        if (decoded[i] == kReplacement && j < name.size() && IsEscapedByte(name[j])) {
            while (i < decoded.size() && decoded[i] == kReplacement) {
                ++i;
            }
            while (j < name.size() && IsEscapedByte(name[j])) {
                ++j;
            }
        } else if (j < name.size() && decoded[i] == name[j]) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    return j == name.size();
}

} // namespace

std::u16string RecoverUndecodedName(const std::u16string& path) {
    const std::size_t slash = path.rfind(u'/');
    if (slash == std::u16string::npos) {
        return path;
    }
    const std::u16string folder = path.substr(0, slash + 1);
    const std::u16string_view name = std::u16string_view(path).substr(slash + 1);
    if (name.find(kReplacement) == std::u16string_view::npos) {
        return path;
    }
    std::string native_folder;
    try {
        native_folder = NativePath(folder);
    } catch (...) {
        return path;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(native_folder.c_str()), closedir);
    if (!entries) {
        return path;
    }
    std::optional<std::u16string> found;
    while (const dirent* entry = readdir(entries.get())) {
        const std::u16string candidate = FromUtf8(entry->d_name);
        if (!ReadsAs(name, candidate)) {
            continue;
        }
        if (found) {
            return path; // more than one: which one was meant is not known
        }
        found = candidate;
    }
    return found ? folder + *found : path;
}

} // namespace rze

#endif
