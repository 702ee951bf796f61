#pragma once

#include "platform/file_ops.h"

#include <cstdint>
#include <string>
#include <string_view>

// Profile (INI) files, the program's settings store: read a value with a default, write one
// value at a time. The file is UTF-8 (a byte-order mark is skipped when reading), its lines end
// in CR LF (LF alone is accepted when reading). The line rules are those of profile_text.h.
// Nothing is cached: every call opens the file, uses it and lets it go.
namespace rze {

// The value of the key in the section: blanks around it removed, matching quotes around it
// removed, at most 2047 characters. A present empty value gives empty text. A missing or
// unreadable file, a missing section or key, an empty section or key name and a path the
// system cannot take all give `default_value`, unchanged.
std::u16string ReadProfileString(const std::u16string& path, std::u16string_view section,
                                 std::u16string_view key, std::u16string_view default_value);

// ReadProfileString read as an integer (see ParseProfileInteger); empty text and any text
// that is not such an integer give `default_value`.
std::int32_t ReadProfileInteger(const std::u16string& path, std::u16string_view section,
                                std::u16string_view key, std::int32_t default_value);

// Sets the key in the section to the value (see WithProfileValue for where it goes), creating
// the file when it is missing; its folder must exist. The file is replaced whole: the new
// content goes to a temporary file in the same folder, which is synced and then renamed over
// the file, so that the file holds either its old or its new content at any moment. A file
// reached through a symbolic link is replaced where the link leads, and keeps its permission
// bits. Returns false, with the file unchanged and no temporary file left, when the names or
// the value cannot be written (IsWritableProfileEntry), the path is unusable, the file is a
// folder or read-only (all write bits clear, whatever rights the program runs with), the file
// cannot be read, or any step of writing fails.
bool WriteProfileString(const std::u16string& path, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value,
                        const FileOps& ops = SystemFileOps());

} // namespace rze
