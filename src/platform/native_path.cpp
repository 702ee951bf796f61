#include "native_path.h"

#include "base/unicode.h"
#include "file_errors.h"

namespace rze {

std::string NativePath(std::u16string_view path) {
    if (path.empty()) {
        ThrowFileError(kErrorNotFound);
    }
    if (path.size() > kMaxFileNameLength || path.find(u'\0') != std::u16string_view::npos ||
        HasUnencodableSurrogate(path)) {
        ThrowFileError(kErrorInvalidName);
    }
    return ToUtf8(path);
}

std::string FolderPart(const std::string& native_path) {
#ifdef _WIN32
    // "\\" and "/" separate folders there, and "C:name" is in the current folder of drive C.
    const std::size_t slash = native_path.find_last_of("\\/:");
#else
    const std::size_t slash = native_path.rfind('/');
#endif
    return slash == std::string::npos ? std::string() : native_path.substr(0, slash + 1);
}

} // namespace rze
