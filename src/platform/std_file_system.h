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

} // namespace rze
