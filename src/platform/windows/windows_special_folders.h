#pragma once

#include "platform/special_folders.h"

namespace rze {

// The shell's known folders (SHGetKnownFolderPath): local application data is
// FOLDERID_LocalAppData, documents FOLDERID_Documents. A folder that does not exist is not
// found, and nothing is created.
class WindowsSpecialFolders final : public SpecialFolders {
public:
    std::optional<std::u16string> Find(SpecialFolder folder) const override;
};

} // namespace rze
