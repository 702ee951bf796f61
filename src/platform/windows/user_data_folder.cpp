/*
 * Gives the user's local application data folder, or nothing when none is found.
 */
#include "platform/user_data_folder.h"

#include "platform/windows/windows_special_folders.h"

namespace rze {

std::optional<std::u16string> UserDataFolder() {
    return WindowsSpecialFolders().Find(SpecialFolder::kLocalAppData);
}

} // namespace rze
