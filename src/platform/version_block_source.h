#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace rze {

// Where the running program's version block comes from.
class VersionBlockSource {
public:
    virtual ~VersionBlockSource() = default;

    // The size of the block in bytes; 0 when the program has none.
    virtual std::uint32_t BlockSize() const = 0;

    // Copies the block into the buffer, which must hold BlockSize() bytes; false when it
    // could not be read.
    virtual bool ReadBlock(std::span<std::byte> buffer) const = 0;
};

} // namespace rze
