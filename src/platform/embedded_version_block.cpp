/*
 * Copies the program's built-in version block out to callers: BlockSize gives its length, and
 * ReadBlock fills a buffer at least that large.
 */
#include "platform/embedded_version_block.h"

#include <algorithm>

namespace rze {

std::uint32_t EmbeddedVersionBlock::BlockSize() const {
    return static_cast<std::uint32_t>(ProgramVersionBlock().size());
}

bool EmbeddedVersionBlock::ReadBlock(std::span<std::byte> buffer) const {
    const std::span<const std::byte> block = ProgramVersionBlock();
    if (buffer.size() < block.size()) {
        return false;
    }
    std::copy(block.begin(), block.end(), buffer.begin());
    return true;
}

} // namespace rze
