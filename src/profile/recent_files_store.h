#pragma once

#include "platform/file_ops.h"

#include <string>
#include <string_view>
#include <vector>

// The last plans opened or saved, kept in the settings file's section RECENT as File1 (the
// newest) to File5.
namespace rze {

inline constexpr std::u16string_view kRecentSection = u"RECENT";
inline constexpr int kMostRecentFiles = 5;

// The remembered files, newest first, without empty values and repeats.
std::vector<std::u16string> ReadRecentFiles(const std::u16string& settings_path);

// Writes the files, newest first, as File1 to File5 in one save; the keys after the last file
// are emptied. A name the file cannot hold (a line break in it) is left out. False when the
// settings cannot be written; the file is then as it was.
[[nodiscard]] bool WriteRecentFiles(const std::u16string& settings_path,
                                    const std::vector<std::u16string>& files,
                                    const FileOps& ops = SystemFileOps());

} // namespace rze
