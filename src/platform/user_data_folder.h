#pragma once

#include <optional>
#include <string>

namespace rze {

// The folder where the user's own data of programs lives, never created by the lookup:
// $XDG_DATA_HOME (when it is an absolute path) or ~/.local/share on POSIX systems, the local
// (non-roaming) application data folder on Windows. Nothing when it cannot be found.
std::optional<std::u16string> UserDataFolder();

} // namespace rze
