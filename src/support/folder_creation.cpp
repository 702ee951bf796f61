/*
 * Builds folder chains by recursion: CreateFolderPath drops one trailing separator, stops when the
 * folder already exists, and otherwise creates the parent before the folder itself.
 * EnsureFileFolder applies this to a file's folder, then judges success by a fresh ready-drive
 * test.
 */
#include "support/folder_creation.h"

#include "base/errors.h"
#include "base/phrase.h"
#include "support/path_routines.h"

namespace rze {

bool CreateFolderPath(FileSystem& files, const std::u16string& folder) {
    if (folder.empty()) {
        throw InOutError(3, Say(RZE_PHRASE("FolderCreation", "Unable to create directory")));
    }
    std::u16string path = folder;
    // The POSIX root keeps its separator: without it nothing would be left to name it.
    const bool is_root = !kNativePathSyntax.has_drives && path.size() == 1;
    // Dropping the separator lets ExtractFilePath find the parent: "C:\a\b\" becomes "C:\a\b",
    // whose parent is "C:\a\".
    if (kNativePathSyntax.IsSeparator(path.back()) && !is_root) {
        path.pop_back();
    }
    if (DirectoryExistsStrict(files, path)) {
        return true;
    }
    const std::u16string parent = ExtractFilePath(path);
    // The recursion ends here: "C:" is its own parent because ':' is a delimiter, and "/" is its
    // own parent too.
    if (path.size() < 3 || parent == path) {
        return files.CreateFolder(path);
    }
    // && stops the chain at the first parent that cannot be created.
    return CreateFolderPath(files, parent) && files.CreateFolder(path);
}

bool EnsureFileFolder(const DriveServices& drives, const std::u16string& file_path) {
    const std::u16string folder = ExtractFilePath(file_path);
    if (!DirectoryExistsOnReadyDrive(drives, folder)) {
        // The result is ignored; the second test below decides.
        CreateFolderPath(drives.files, folder);
    }
    return DirectoryExistsOnReadyDrive(drives, folder);
}

} // namespace rze
