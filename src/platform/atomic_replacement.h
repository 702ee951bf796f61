#pragma once

#include "file_ops.h"

#include <cstddef>
#include <optional>
#include <string>

namespace rze {

// Replaces a file whole, so that it holds either its old or its new content at any moment: the
// new content goes to a hidden temporary file in the same folder, which is synced, closed and
// renamed over the file. A path reached through symbolic links is replaced where the links
// finally lead, and the links stay; a file that is replaced keeps its permission bits. Every
// step goes through FileOps and returns 0 or the system's errno value. After a failed step,
// Abandon (or destruction) removes the temporary file and leaves the target as it was.
class AtomicReplacement {
public:
    explicit AtomicReplacement(const FileOps& ops) : ops_(ops) {}
    ~AtomicReplacement() { Abandon(); }
    AtomicReplacement(const AtomicReplacement&) = delete;
    AtomicReplacement& operator=(const AtomicReplacement&) = delete;

    // Finds the file the path finally leads to and whether it may be replaced: EISDIR for a
    // folder, EACCES for a file with all write bits clear (the program may run with rights
    // that ignore the mode, so it honours it itself), the system's error when the file cannot
    // be looked at. A missing file may be replaced (created).
    int Resolve(const std::string& path);
    // The file to replace, once resolved.
    const std::string& target() const { return target_; }
    bool target_exists() const { return permissions_.has_value(); }

    // Creates the temporary file and gives it the permission bits of the file it replaces;
    // EEXIST when no free name was found.
    int Begin();
    // Writes all the bytes to the temporary file; ENOSPC when a write takes none.
    int Write(const char* data, std::size_t size);
    // Syncs and closes the temporary file, then renames it over the target.
    int Commit();
    // Closes and removes the temporary file, if there is one.
    void Abandon() noexcept;

private:
    const FileOps& ops_;
    std::string target_;
    std::optional<unsigned> permissions_; // those of the existing target
    std::string temp_;                    // empty until created, and once renamed or removed
    int fd_ = -1;
};

} // namespace rze
