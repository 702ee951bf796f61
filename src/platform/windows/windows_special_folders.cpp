#include "platform/windows/windows_special_folders.h"

// The shell's headers build on windows.h.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

namespace rze {

std::optional<std::u16string> WindowsSpecialFolders::Find(SpecialFolder folder) const {
    const KNOWNFOLDERID* id = nullptr;
    switch (folder) {
    case SpecialFolder::kLocalAppData:
        id = &FOLDERID_LocalAppData;
        break;
    case SpecialFolder::kDocuments:
        id = &FOLDERID_Documents;
        break;
    }
    if (id == nullptr) {
        return std::nullopt;
    }
    // The default flags neither create the folder nor name one that is missing.
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(*id, KF_FLAG_DEFAULT, nullptr, &path);
    std::optional<std::u16string> found;
    if (SUCCEEDED(result) && path != nullptr) {
        const std::wstring_view text(path);
        found.emplace(text.begin(), text.end());
    }
    // The shell allocates the text even for some failures; it is ours to free either way.
    ::CoTaskMemFree(path);
    return found;
}

} // namespace rze
