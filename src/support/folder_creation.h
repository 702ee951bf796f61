#pragma once

#include "support/drive_routines.h"

#include <string>

namespace rze {

// Creates the folder with every missing folder above it, outermost first. True when the
// folder exists afterwards; a parent that cannot be created stops the chain, and folders
// created before the failure stay. An empty folder path raises InOutError 3 "Unable to create
// directory"; so does a relative path whose chain of missing parents runs out of separators
// before reaching a name shorter than three characters.
bool CreateFolderPath(FileSystem& files, const std::u16string& folder);

// Makes sure the folder of the file exists, creating it when needed; true when it exists on a
// ready drive afterwards. A bare file name has no folder part and raises InOutError 3 "Unable
// to create directory"; it is not taken as the current folder.
bool EnsureFileFolder(const DriveServices& drives, const std::u16string& file_path);

} // namespace rze
