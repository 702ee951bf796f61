#pragma once

#include "platform/volume_query.h"

namespace rze {

// Volumes through QStorageInfo. The volume of a root is the one that holds the root's nearest
// existing ancestor (the root itself when it exists); it counts when QStorageInfo finds it
// valid and ready. A relative or empty root names no volume.
class QtVolumeQuery final : public VolumeQuery {
public:
    std::optional<std::u16string> Label(const std::u16string& root) const override;
};

} // namespace rze
