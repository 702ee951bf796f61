#pragma once

#include <optional>
#include <string>

namespace rze {

// The special folders the program uses.
enum class SpecialFolder {
    kDocuments,    // the user's documents folder
    kLocalAppData, // per-user local (non-roaming) application data
};

// Looks up a special folder without ever creating it.
class SpecialFolders {
public:
    virtual ~SpecialFolders() = default;

    // The folder's path (possibly empty), or nothing when the lookup fails.
    virtual std::optional<std::u16string> Find(SpecialFolder folder) const = 0;
};

} // namespace rze
