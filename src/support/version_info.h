#pragma once

#include <span>
#include <string>
#include <string_view>

// The running program's version strings, loaded at most once per run, and the version caption
// of the main window's title.
namespace rze {

// The items, by number.
enum VersionItem : int {
    kInfoSize = 0, // size of the version strings, see LoadVersionInfo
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

// One entry of a version table: an item's name ("FileVersion") and its value.
struct VersionString {
    std::u16string_view name;
    std::u16string_view value;
};
using VersionTable = std::span<const VersionString>;

// The program's own version strings, generated from cmake/Version.cmake.
VersionTable ProgramVersionTable();

// The item's name ("InfoSize", "CompanyName", ...), which is also its key in a table and its
// label. Raises std::out_of_range for a number outside 0 to 10.
std::u16string_view VersionItemName(int item);

// Fills the items from the table. Every string item takes the value of the first entry of its
// exact name, empty when there is none; item 0 is the size in bytes of the table's names and
// values in UTF-16 with a NUL after each. An empty table means no version information: every
// item is empty. A caption built from an earlier table is forgotten.
void LoadVersionInfo(VersionTable table);

// The item's value, after "Name: " when with_label is set (also for an empty value). The first
// call loads ProgramVersionTable() unless a table is loaded already. Raises std::out_of_range
// for a number outside 0 to 10.
std::u16string VersionInfoItem(int item, bool with_label);

// "Ver: " and the file version, e.g. "Ver: 2023.5.16.1002"; built on the first call, then kept.
std::u16string VersionCaption();

} // namespace rze
