#pragma once

#include <cstddef>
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
// exact name, empty when there is none; item 0 is info_size in decimal. An info_size of 0 means
// no version information: every item is empty.
void LoadVersionInfo(VersionTable table, std::size_t info_size);

// LoadVersionInfo with the table's own size as item 0: the bytes of its names and values in
// UTF-16 with a NUL after each. An empty table means no version information.
void LoadVersionInfo(VersionTable table);

// Loads the running program's own version strings: on Windows from the version resource of its
// file (item 0 the size of the resource's version block), elsewhere from ProgramVersionTable().
void LoadProgramVersionInfo();

// The item's value, after "Name: " when with_label is set (also for an empty value). The first
// call runs LoadProgramVersionInfo() unless a table is loaded already. Raises std::out_of_range
// for a number outside 0 to 10.
std::u16string VersionInfoItem(int item, bool with_label);

// "Ver: " and the file version, e.g. "Ver: 2023.5.16.1002", in the user's language.
std::u16string VersionCaption();

} // namespace rze
