#pragma once

#include "platform/path_syntax.h"

#include <string>
#include <string_view>

// Path text routines; they look at the text only, never at the file system.
namespace rze {

// The path with the separator appended unless it already ends in a separator; empty stays
// empty. On Windows a trailing "/" counts as well as a trailing "\".
std::u16string WithTrailingBackslash(std::u16string_view path,
                                     const PathSyntax& syntax = kNativePathSyntax);

// The folder part: everything up to and including the last folder delimiter; empty when the
// path holds none.
std::u16string ExtractFilePath(std::u16string_view path,
                               const PathSyntax& syntax = kNativePathSyntax);

// The file-name part: everything after the last folder delimiter.
std::u16string ExtractFileName(std::u16string_view path,
                               const PathSyntax& syntax = kNativePathSyntax);

// The drive part of a full path: "C:" for a drive letter, "\\server\share" for a UNC path
// (spelled with either separator on Windows), empty otherwise (always empty where there are no
// drives).
std::u16string ExtractFileDrive(std::u16string_view full_path,
                                const PathSyntax& syntax = kNativePathSyntax);

// The text given to the volume query for a full path. With drives: the drive letter and ":\",
// or the UNC drive part and "\" (none added when it ends in a separator); an empty drive part
// gives " :\", which names no volume.
// Without drives: the full path itself, whose volume the query finds.
std::u16string VolumeRootOf(std::u16string_view full_path,
                            const PathSyntax& syntax = kNativePathSyntax);

// A relative path written with "/" between its parts, with the platform's separator in place of
// each "/": "Vessik/Settings.ini" is "Vessik\Settings.ini" on Windows.
std::u16string NativeSeparators(std::u16string_view relative_path,
                                const PathSyntax& syntax = kNativePathSyntax);

} // namespace rze
