/*
 * Splits and rebuilds path text by a PathSyntax. The folder part ends at the last folder
 * delimiter. A drive part comes from a drive letter or a leading pair of separators, and volume
 * roots and native separators are built from these parts.
 */
#include "support/path_routines.h"

#include "base/text_basics.h"

namespace rze {
namespace {

// ASCII only: any other letter before ':' makes no drive.
bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The position after the last folder delimiter, 0 when there is none.
std::size_t FolderPartLength(std::u16string_view path, const PathSyntax& syntax) {
    // On Windows ':' is a delimiter as well, so "C:x.txt" splits into "C:" and "x.txt".
    const std::size_t last = path.find_last_of(syntax.folder_delimiters);
    return last == std::u16string_view::npos ? 0 : last + 1;
}

} // namespace

std::u16string WithTrailingBackslash(std::u16string_view path, const PathSyntax& syntax) {
    std::u16string result(path);
    if (!result.empty() && !syntax.IsSeparator(result.back())) {
        result.push_back(syntax.separator);
    }
    return result;
}

std::u16string ExtractFilePath(std::u16string_view path, const PathSyntax& syntax) {
    return std::u16string(path.substr(0, FolderPartLength(path, syntax)));
}

std::u16string ExtractFileName(std::u16string_view path, const PathSyntax& syntax) {
    return std::u16string(path.substr(FolderPartLength(path, syntax)));
}

std::u16string ExtractFileDrive(std::u16string_view full_path, const PathSyntax& syntax) {
    if (!syntax.has_drives) {
        return {};
    }
    // "c:\x" gives "c:"; the letter keeps its case.
    if (full_path.size() >= 2 && full_path[1] == u':' && IsAsciiLetter(full_path[0])) {
        return std::u16string(full_path.substr(0, 2));
    }
    if (full_path.size() >= 2 && syntax.IsSeparator(full_path[0]) &&
        syntax.IsSeparator(full_path[1])) {
        // "\\server\share": up to the separator that follows the share name.
        const std::size_t after_server = full_path.find_first_of(syntax.separators, 2);
        const std::size_t after_share =
            after_server == std::u16string_view::npos
                ? std::u16string_view::npos
                : full_path.find_first_of(syntax.separators, after_server + 1);
        return std::u16string(full_path.substr(0, after_share));
    }
    return {};
}

std::u16string VolumeRootOf(std::u16string_view full_path, const PathSyntax& syntax) {
    if (!syntax.has_drives) {
        return std::u16string(full_path);
    }
    const std::u16string drive = ExtractFileDrive(full_path, syntax);
    const char16_t first = FirstChar(drive);
    // A UNC part gets a trailing separator. A letter is rebuilt as letter, ':' and separator, so
    // "C:" gives "C:\".
    if (syntax.IsSeparator(first)) {
        return WithTrailingBackslash(drive, syntax);
    }
    return std::u16string{first, u':', syntax.separator};
}

std::u16string NativeSeparators(std::u16string_view relative_path, const PathSyntax& syntax) {
    std::u16string result(relative_path);
    for (char16_t& c : result) {
        // Only "/" is replaced; backslashes stay, and on POSIX the text comes back unchanged.
        if (c == u'/') {
            c = syntax.separator;
        }
    }
    return result;
}

} // namespace rze
