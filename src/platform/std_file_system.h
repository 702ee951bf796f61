#pragma once

#include "platform/file_system.h"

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

} // namespace rze
