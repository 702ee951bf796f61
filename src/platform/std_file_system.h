#pragma once

#include "platform/file_system.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rze {

// The file layer of this machine through std::filesystem.
class StdFileSystem final : public FileSystem {
public:
    std::u16string FullPath(const std::u16string& path) override;
    bool DirectoryExists(const std::u16string& path) override;
    bool FileExists(const std::u16string& path) override;
    bool CreateFolder(const std::u16string& path) override;
};

// True when both paths reach the same existing file, however each is spelt (links, case on
// Windows, "." and ".." parts); false when either cannot be reached.
bool SameExistingFile(const std::u16string& first, const std::u16string& second);

// True for a regular file, or a link to one; false for anything else (a FIFO, a device, a
// folder) and for what cannot be reached.
bool IsRegularFile(const std::u16string& path);

// The absolute path with every link and "." or ".." part resolved, as far as the path exists
// (the rest is kept as spelt); empty when it cannot be found out.
std::u16string CanonicalPath(const std::u16string& path);

// Makes the folders `names`, each inside the one before, under the folder `base` (made first
// when missing), for
// the user alone where the system has modes. An existing entry on the way must be a folder and
// never a link, so that nothing written there lands elsewhere. Returns 0 or the system's error
// number (kErrorAccessDenied for a link or a file on the way).
[[nodiscard]] int MakeOwnFolders(const std::u16string& base,
                                 const std::vector<std::u16string>& names);

// One entry of a folder, a link itself rather than where it leads.
struct FolderEntry {
    std::u16string name;
    bool is_folder = false;
    bool is_file = false; // a regular file
    std::uint64_t size = 0;
};

// Calls `visit` for each entry of the folder, one at a time. Returns 0 or the system's error
// number; a missing folder has no entries.
[[nodiscard]] int VisitFolder(const std::u16string& folder,
                              const std::function<void(const FolderEntry&)>& visit);

// Removes a regular file, or an empty folder; a link is removed itself. Returns 0 or the
// system's error number (0 when it was not there).
[[nodiscard]] int RemoveEntry(const std::u16string& path);

} // namespace rze
