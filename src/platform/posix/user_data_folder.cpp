#include "platform/user_data_folder.h"

#include "base/unicode.h"

#include <cstdlib>
#include <string_view>

namespace rze {

std::optional<std::u16string> UserDataFolder() {
    // A relative $XDG_DATA_HOME is to be ignored, as the desktop's base folders say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return FromUtf8(std::string_view(data));
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return FromUtf8(std::string(home) + "/.local/share");
    }
    return std::nullopt;
}

} // namespace rze
