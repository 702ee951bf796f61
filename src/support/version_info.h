#pragma once

#include "platform/version_block_source.h"

#include <array>
#include <string>
#include <string_view>

namespace rze {

// The items of the version table, by number.
enum VersionItem : int {
    kInfoSize = 0, // decimal size of the version block
    kCompanyName,
    kFileDescription,
    kFileVersion,
    kInternalName,
    kLegalCopyright,
    kLegalTradeMarks,
    kOriginalFilename,
    kProductName,
    kProductVersion,
    kComments,
};
inline constexpr int kVersionItemCount = 11;

// The string table that every string item is looked up in: US English, code page 1252.
inline constexpr std::u16string_view kVersionStringTable = u"StringFileInfo\\040904E4\\";

// The item's name ("InfoSize", "CompanyName", ...), which is also its key and its label.
// Raises std::out_of_range for a number outside 0 to 10.
std::u16string_view VersionItemName(int item);

// The version strings of a program, read from its version block at most once.
class VersionInfo {
public:
    explicit VersionInfo(const VersionBlockSource& source) : source_(source) {}

    // Reads the block and fills the table. Without a block every item is empty; a block that
    // cannot be read or lacks an entry leaves those string items empty.
    void Load();

    bool loaded() const { return loaded_; }

    // The item's value, after "Name: " when with_label is set (also for an empty value).
    // Loads first when needed. Raises std::out_of_range for a number outside 0 to 10.
    std::u16string Item(int item, bool with_label);

    // "Ver: " and the file version, built on the first call and then kept.
    const std::u16string& Caption();

private:
    const VersionBlockSource& source_;
    std::array<std::u16string, kVersionItemCount> values_;
    bool loaded_ = false;
    std::u16string caption_;
};

} // namespace rze
