#pragma once

#include <string>

namespace rze {

// The file layer as the folder and drive routines see it: path expansion, existence tests
// that follow links, and creation of one folder.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The absolute, lexically normalised form of the path, relative paths taken against the
    // current folder; empty when the path cannot be expanded (an empty path among them).
    virtual std::u16string FullPath(const std::u16string& path) = 0;

    // True for a folder, or a link to a folder whose target can be reached.
    virtual bool DirectoryExists(const std::u16string& path) = 0;

    // True for an entry that is not a folder, or a link to such an entry.
    virtual bool FileExists(const std::u16string& path) = 0;

    // Creates one folder whose parent exists; false when it could not be created.
    virtual bool CreateFolder(const std::u16string& path) = 0;
};

} // namespace rze
