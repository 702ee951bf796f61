#include "native_path.h"

#include "base/unicode.h"
#include "file_errors.h"

#include <cerrno>

namespace rze {

std::string NativePath(std::u16string_view path) {
    if (path.empty()) {
        ThrowFileError(ENOENT);
    }
    if (path.size() > kMaxFileNameLength || path.find(u'\0') != std::u16string_view::npos ||
        HasUnencodableSurrogate(path)) {
        ThrowFileError(ENAMETOOLONG);
    }
    return ToUtf8(path);
}

std::string FolderPart(const std::string& native_path) {
    const std::size_t slash = native_path.rfind('/');
    return slash == std::string::npos ? std::string() : native_path.substr(0, slash + 1);
}

} // namespace rze
