#pragma once

#include "platform/special_folders.h"

namespace rze {

// Special folders from QStandardPaths: local application data is the generic configuration
// folder ($XDG_CONFIG_HOME or ~/.config; %LOCALAPPDATA% on Windows), documents the documents
// folder. Nothing is created.
class QtSpecialFolders final : public SpecialFolders {
public:
    std::optional<std::u16string> Find(SpecialFolder folder) const override;
};

} // namespace rze
