/*
 * Keeps the program's version strings in a namespace-level array that any LoadVersionInfo call
 * refills. VersionInfoItem loads the program's own strings on first use. LoadProgramVersionInfo
 * reads them from the file's version resource when there is one, or otherwise from the built-in
 * table; both paths end in LoadVersionInfo(table, size). Item 0 holds that size in decimal, and a
 * size of 0 leaves every item empty.
 */
#include "support/version_info.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "platform/own_version_resource.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace rze {
namespace {

// The order follows the VersionItem enum, so an item's number indexes its name here and its value
// in values.
constexpr std::array<std::u16string_view, kVersionItemCount> kItemNames = {
    u"InfoSize",     u"CompanyName",    u"FileDescription", u"FileVersion",
    u"InternalName", u"LegalCopyright", u"LegalTradeMarks", u"OriginalFilename",
    u"ProductName",  u"ProductVersion", u"Comments",
};

// The loaded items, kept for the rest of the run.
std::array<std::u16string, kVersionItemCount> values;
// Set by every LoadVersionInfo call, so a table that a caller loads before the first
// VersionInfoItem call is kept rather than replaced.
bool loaded = false;

// Counts the UTF-16 units of each name and value plus one NUL after each, then doubles this into
// bytes. For example, one entry "ab" with value "xyz" gives 2+1+3+1 = 7 units, which is 14 bytes.
std::size_t TableSize(VersionTable table) {
    std::size_t units = 0;
    for (const VersionString& entry : table) {
        units += entry.name.size() + 1 + entry.value.size() + 1;
    }
    return 2 * units;
}

// std::ranges::find returns the first exact, case-sensitive match, so a later entry of the same
// name is ignored. A missing name gives an empty view.
std::u16string_view ValueOf(VersionTable table, std::u16string_view name) {
    const auto entry = std::ranges::find(table, name, &VersionString::name);
    return entry != table.end() ? entry->value : std::u16string_view();
}

} // namespace

std::u16string_view VersionItemName(int item) {
    if (item < 0 || item >= kVersionItemCount) {
        throw std::out_of_range("version item out of range");
    }
    return kItemNames[static_cast<std::size_t>(item)];
}

void LoadVersionInfo(VersionTable table, std::size_t info_size) {
    // Cleared first, so no item from an earlier load survives a load that lacks it.
    values.fill(std::u16string());
    if (info_size != 0) {
        values[kInfoSize] = DecimalText(static_cast<std::int64_t>(info_size));
        for (int item = kCompanyName; item < kVersionItemCount; ++item) {
            // Assigning the view copies its characters into the stored string. Stored values
            // therefore stay valid after the table they came from, such as the local vector below,
            // is gone.
            values[static_cast<std::size_t>(item)] = ValueOf(table, VersionItemName(item));
        }
    }
    loaded = true;
}

void LoadVersionInfo(VersionTable table) {
    LoadVersionInfo(table, table.empty() ? 0 : TableSize(table));
}

void LoadProgramVersionInfo() {
    if (!HasOwnVersionResource()) {
        LoadVersionInfo(ProgramVersionTable());
        return;
    }
    // Item 0 is not a key in the resource, so only items 1 to 10 are asked for, at index item - 1.
    std::array<std::u16string_view, kVersionItemCount - 1> names;
    for (int item = kCompanyName; item < kVersionItemCount; ++item) {
        names[static_cast<std::size_t>(item - 1)] = VersionItemName(item);
    }
    const OwnVersionResource resource = ReadOwnVersionResource(names);
    std::vector<VersionString> table;
    for (const auto& [name, value] : resource.strings) {
        table.push_back({name, value});
    }
    LoadVersionInfo(table, resource.size);
}

std::u16string VersionInfoItem(int item, bool with_label) {
    // The range check comes before loading, so an invalid number throws without loading anything.
    const std::u16string_view name = VersionItemName(item);
    if (!loaded) {
        LoadProgramVersionInfo();
    }
    const std::u16string& value = values[static_cast<std::size_t>(item)];
    if (!with_label) {
        return value;
    }
    std::u16string labelled(name);
    labelled += u": ";
    labelled += value;
    return labelled;
}

std::u16string VersionCaption() {
    // Said anew each time: the caption is in the user's language.
    return Say(RZE_PHRASE("VersionInfo", "Ver: %1"), {VersionInfoItem(kFileVersion, false)});
}

} // namespace rze
