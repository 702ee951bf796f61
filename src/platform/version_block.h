#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The program's version block: string values under sub-block paths such as
// "StringFileInfo\040904E4\FileVersion". Layout, all numbers little-endian:
//   "RZVB", u32 size of the whole block in bytes, u32 number of records,
//   then per record: u16 key length, u16 value length (both in UTF-16 code units, without the
//   NUL), the key in UTF-16LE and a NUL unit, the value in UTF-16LE and a NUL unit.
namespace rze {

struct VersionString {
    std::u16string_view key;
    std::u16string_view value;
};

inline constexpr std::size_t kVersionBlockHeaderSize = 12;

constexpr std::size_t VersionBlockSize(std::span<const VersionString> strings) {
    std::size_t size = kVersionBlockHeaderSize;
    for (const VersionString& s : strings) {
        size += 4 + 2 * (s.key.size() + 1 + s.value.size() + 1);
    }
    return size;
}

// Writes the block holding the strings into out, which must be VersionBlockSize(strings) bytes
// long. Usable at compile time, so the program can carry its block as a constant.
constexpr void WriteVersionBlock(std::span<const VersionString> strings, std::span<std::byte> out) {
    if (VersionBlockSize(strings) != out.size()) {
        throw std::logic_error("version block size does not match its strings");
    }
    std::size_t at = 0;
    const auto put8 = [&](std::uint32_t v) {
        out[at++] = static_cast<std::byte>(v & 0xFFu);
    };
    const auto put16 = [&](std::uint32_t v) {
        put8(v);
        put8(v >> 8);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v);
        put16(v >> 16);
    };
    const auto put_text = [&](std::u16string_view text) {
        for (const char16_t c : text) {
            put16(c);
        }
        put16(0);
    };
    for (const char c : std::string_view("RZVB")) {
        put8(static_cast<unsigned char>(c));
    }
    put32(static_cast<std::uint32_t>(out.size()));
    put32(static_cast<std::uint32_t>(strings.size()));
    for (const VersionString& s : strings) {
        put16(static_cast<std::uint32_t>(s.key.size()));
        put16(static_cast<std::uint32_t>(s.value.size()));
        put_text(s.key);
        put_text(s.value);
    }
}

// The block as a constant; size must be VersionBlockSize(strings).
template <std::size_t size>
constexpr std::array<std::byte, size> EncodeVersionBlock(std::span<const VersionString> strings) {
    std::array<std::byte, size> block{};
    WriteVersionBlock(strings, block);
    return block;
}

// The block built at run time.
std::vector<std::byte> EncodeVersionBlock(std::span<const VersionString> strings);

// The value stored under the sub-block path (keys compare exactly), cut at its first NUL; nothing
// when the block holds no such key or is not a well-formed block.
std::optional<std::u16string> QueryVersionValue(std::span<const std::byte> block,
                                                std::u16string_view sub_block);

} // namespace rze
