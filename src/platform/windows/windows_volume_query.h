#pragma once

#include "platform/volume_query.h"

namespace rze {

// Volumes through GetDriveTypeW and GetVolumeInformationW. A root that names no drive or share
// is refused at once; any other root counts when the system can read its volume information.
// The system's "insert a disk" box is never shown: a drive without a medium is simply not ready.
class WindowsVolumeQuery final : public VolumeQuery {
public:
    std::optional<std::u16string> Label(const std::u16string& root) const override;
};

} // namespace rze
