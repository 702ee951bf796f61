#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rze {

// What the running program's own version resource holds.
struct OwnVersionResource {
    // The size of the version block that GetFileVersionInfoSizeW reports, 0 when the program has
    // none.
    std::uint32_t size = 0;
    // The entries found, as name and value, in the order asked.
    std::vector<std::pair<std::u16string, std::u16string>> strings;
};

// True where the program's file carries its version strings as a version resource (Windows).
// Elsewhere the program holds them in a table of its own, and ReadOwnVersionResource finds none.
bool HasOwnVersionResource();

// Reads the version block of the running program's file and looks up each name in its string
// table for US English and Windows-1252 ("\StringFileInfo\040904E4\" and the name). A name
// without an entry, or every name when the block cannot be read, is left out.
OwnVersionResource ReadOwnVersionResource(std::span<const std::u16string_view> names);

} // namespace rze
