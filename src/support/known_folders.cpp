#include "support/known_folders.h"

#include "support/path_routines.h"

namespace rze {

std::u16string SpecialFolderPath(const SpecialFolders& folders, SpecialFolder which) {
    try {
        const std::optional<std::u16string> folder = folders.Find(which);
        if (!folder) {
            return {};
        }
        // Only the text up to a NUL names the folder.
        return WithTrailingBackslash(folder->substr(0, folder->find(u'\0')));
    } catch (...) {
        // A folder that cannot be found is not worth a message; callers get empty text.
        return {};
    }
}

std::u16string LocalAppDataFolder(const SpecialFolders& folders) {
    return SpecialFolderPath(folders, SpecialFolder::kLocalAppData);
}

std::u16string DocumentsFolder(const SpecialFolders& folders) {
    return SpecialFolderPath(folders, SpecialFolder::kDocuments);
}

} // namespace rze
