#pragma once

#include <string_view>

namespace rze {

// How paths are spelled. On Windows both "\" and "/" separate folders (the system takes either,
// and "\" is the one it writes), a colon also ends the folder part, and drive letters and UNC
// shares name volumes. On POSIX "/" alone separates folders, and there are no drives.
struct PathSyntax {
    char16_t separator;                    // the separator this platform writes
    std::u16string_view separators;        // every character that separates folders
    std::u16string_view folder_delimiters; // every character that ends a folder part

    bool has_drives;

    constexpr bool IsSeparator(char16_t c) const {
        return separators.find(c) != std::u16string_view::npos;
    }
};

inline constexpr PathSyntax kWindowsPathSyntax{u'\\', u"\\/", u"\\/:", true};
inline constexpr PathSyntax kPosixPathSyntax{u'/', u"/", u"/", false};

#ifdef _WIN32
inline constexpr PathSyntax kNativePathSyntax = kWindowsPathSyntax;
#else
inline constexpr PathSyntax kNativePathSyntax = kPosixPathSyntax;
#endif

} // namespace rze
