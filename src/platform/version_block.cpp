/*
 * Reads a version block, a little-endian blob with "RZVB" at offset 0, a 32-bit total size at
 * offset 4 and a 32-bit string count at offset 8. Each string then holds a 16-bit key length, a
 * 16-bit value length, and the key and the value as UTF-16 units, each followed by one NUL unit.
 * QueryVersionValue walks these fields with BlockReader, which checks each one against the bytes
 * that are left. A short or inconsistent block therefore yields nothing instead of a read past its
 * end.
 */
#include "platform/version_block.h"

namespace rze {
namespace {

// Reads the block front to back and stops at the first field that would pass its end.
class BlockReader {
public:
    explicit BlockReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool Read16(std::uint32_t& value) {
        // at_ never passes the size, so this subtraction cannot wrap.
        if (bytes_.size() - at_ < 2) {
            return false;
        }
        // The low byte comes first: the bytes 0x34 0x12 give 0x1234.
        value = Byte(0) | Byte(1) << 8;
        at_ += 2;
        return true;
    }

    bool Read32(std::uint32_t& value) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        // All four bytes are checked first, so a failed read leaves the position where it was.
        if (bytes_.size() - at_ < 4 || !Read16(low) || !Read16(high)) {
            return false;
        }
        value = low | high << 16;
        return true;
    }

    bool Skip(std::size_t count) {
        if (bytes_.size() - at_ < count) {
            return false;
        }
        at_ += count;
        return true;
    }

    // length code units followed by their NUL.
    bool ReadText(std::uint32_t length, std::u16string& text) {
        text.clear();
        for (std::uint32_t i = 0; i < length; ++i) {
            std::uint32_t unit = 0;
            if (!Read16(unit)) {
                return false;
            }
            text.push_back(static_cast<char16_t>(unit));
        }
        // The terminating unit is stepped over without checking that it is zero.
        return Skip(2);
    }

private:
    std::uint32_t Byte(std::size_t offset) const {
        return std::to_integer<std::uint32_t>(bytes_[at_ + offset]);
    }

    std::span<const std::byte> bytes_;
    std::size_t at_ = 0;
};

bool HasMagic(std::span<const std::byte> block) {
    static constexpr std::string_view kMagic = "RZVB";
    if (block.size() < kMagic.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kMagic.size(); ++i) {
        if (std::to_integer<char>(block[i]) != kMagic[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::byte> EncodeVersionBlock(std::span<const VersionString> strings) {
    std::vector<std::byte> block(VersionBlockSize(strings));
    WriteVersionBlock(strings, block);
    return block;
}

std::optional<std::u16string> QueryVersionValue(std::span<const std::byte> block,
                                                std::u16string_view sub_block) {
    if (!HasMagic(block)) {
        return std::nullopt;
    }
    BlockReader reader(block);
    std::uint32_t size = 0;
    std::uint32_t count = 0;
    if (!reader.Skip(4) || !reader.Read32(size) || size > block.size()) {
        return std::nullopt;
    }
    // From here on the reader sees only the declared size, so strings cannot run into bytes past
    // it; a size below 12 fails on the next line.
    reader = BlockReader(block.first(size));
    if (!reader.Skip(8) || !reader.Read32(count)) {
        return std::nullopt;
    }
    std::u16string key;
    std::u16string value;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t key_length = 0;
        std::uint32_t value_length = 0;
        if (!reader.Read16(key_length) || !reader.Read16(value_length) ||
            !reader.ReadText(key_length, key) || !reader.ReadText(value_length, value)) {
            return std::nullopt;
        }
        // The match is exact and case-sensitive, and the first matching key wins.
        if (key == sub_block) {
            // The value is cut at its first embedded NUL: a stored "1.2\0\0" gives "1.2".
            return value.substr(0, value.find(u'\0'));
        }
    }
    return std::nullopt;
}

} // namespace rze
