#pragma once

#include "platform/version_block_source.h"

#include <cstddef>
#include <span>

namespace rze {

// The version block built into the program from the project's version strings.
std::span<const std::byte> ProgramVersionBlock();

// Serves ProgramVersionBlock().
class EmbeddedVersionBlock final : public VersionBlockSource {
public:
    std::uint32_t BlockSize() const override;
    bool ReadBlock(std::span<std::byte> buffer) const override;
};

} // namespace rze
