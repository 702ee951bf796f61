#pragma once

#include <optional>
#include <string>

namespace rze {

// Tells whether the volume at a root can be read, and its label.
class VolumeQuery {
public:
    virtual ~VolumeQuery() = default;

    // The label of the volume at the root (empty when it has none), or nothing when the volume
    // cannot be read: a removed disk, a drive without a medium, an unreachable share. On
    // Windows the root is a drive root such as "C:\" or a share root "\\server\share\"; on
    // POSIX it is a full path, and the volume is the one holding its nearest existing folder.
    virtual std::optional<std::u16string> Label(const std::u16string& root) const = 0;
};

} // namespace rze
