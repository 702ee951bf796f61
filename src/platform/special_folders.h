#pragma once

#include <optional>
#include <string>

namespace rze {

// The shell's special folders, chosen by CSIDL number.
inline constexpr int kCsidlPersonal = 5;      // the user's documents folder
inline constexpr int kCsidlLocalAppData = 28; // per-user local application data

// Looks up a special folder without ever creating it.
class SpecialFolders {
public:
    virtual ~SpecialFolders() = default;

    // The folder's path (possibly empty), or nothing when the lookup fails.
    virtual std::optional<std::u16string> Find(int csidl) const = 0;
};

} // namespace rze
