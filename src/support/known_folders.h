#pragma once

#include "platform/special_folders.h"

#include <string>

// The shell's special folders, each with a trailing separator, or empty when not found.
namespace rze {

// The special folder, never created by the lookup. Any failure, an error raised
// by the lookup included, gives empty text and is not reported.
std::u16string SpecialFolderPath(const SpecialFolders& folders, SpecialFolder folder);

// The per-user local (non-roaming) application-data folder.
std::u16string LocalAppDataFolder(const SpecialFolders& folders);

// The user's documents folder.
std::u16string DocumentsFolder(const SpecialFolders& folders);

} // namespace rze
