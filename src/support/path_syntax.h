#pragma once

#include <string_view>

namespace rze {

// How paths are spelled. On Windows the backslash separates folders, and a colon or a
// backslash ends the folder part; drive letters and UNC shares name volumes. On POSIX "/"
// takes the backslash's role and there are no drives.
struct PathSyntax {
    char16_t separator;
    std::u16string_view folder_delimiters;
    bool has_drives;
};

inline constexpr PathSyntax kWindowsPathSyntax{u'\\', u"\\:", true};
inline constexpr PathSyntax kPosixPathSyntax{u'/', u"/", false};

#ifdef _WIN32
inline constexpr PathSyntax kNativePathSyntax = kWindowsPathSyntax;
#else
inline constexpr PathSyntax kNativePathSyntax = kPosixPathSyntax;
#endif

} // namespace rze
