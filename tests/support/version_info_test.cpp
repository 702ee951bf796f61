#include "base/unicode.h"
#include "support/version_info.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>

namespace rze {
namespace {

// The program's strings as cmake/Version.cmake sets them. They take 133 UTF-16 units with their
// NULs, 266 bytes.
constexpr VersionString kProgramStrings[] = {
    {u"CompanyName", u"Vessik"},         {u"FileDescription", u"Riri_ZazozErozide"},
    {u"FileVersion", u"2023.5.16.1002"}, {u"ProductName", u"Riri_ZazozErozide"},
    {u"ProductVersion", u"1.0.0.0"},
};

// Every test loads the table it needs: the loaded items last for the whole test program.
TEST(VersionInfoTest, ItemsComeFromTheTableWithOrWithoutLabel) {
    LoadVersionInfo(kProgramStrings);
    struct Expected {
        int item;
        std::u16string with_label;
    };
    const Expected table[] = {
        {kInfoSize, u"InfoSize: 266"},
        {kCompanyName, u"CompanyName: Vessik"},
        {kFileDescription, u"FileDescription: Riri_ZazozErozide"},
        {kFileVersion, u"FileVersion: 2023.5.16.1002"},
        {kInternalName, u"InternalName: "},
        {kLegalCopyright, u"LegalCopyright: "},
        {kLegalTradeMarks, u"LegalTradeMarks: "},
        {kOriginalFilename, u"OriginalFilename: "},
        {kProductName, u"ProductName: Riri_ZazozErozide"},
        {kProductVersion, u"ProductVersion: 1.0.0.0"},
        {kComments, u"Comments: "},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.item);
        EXPECT_EQ(VersionInfoItem(e.item, true), e.with_label);
        const std::u16string label = std::u16string(VersionItemName(e.item)) + u": ";
        EXPECT_EQ(VersionInfoItem(e.item, false), e.with_label.substr(label.size()));
    }
}

TEST(VersionInfoTest, TableIsReadOnceAndTheCaptionKept) {
    // A version that the program's own table does not have, so that a reload of it would show.
    VersionString strings[] = {{u"FileVersion", u"9.8.7.6"}};
    LoadVersionInfo(strings);
    EXPECT_EQ(VersionCaption(), u"Ver: 9.8.7.6");
    strings[0].value = u"1.1";
    EXPECT_EQ(VersionCaption(), u"Ver: 9.8.7.6");
    EXPECT_EQ(VersionInfoItem(kFileVersion, false), u"9.8.7.6");
}

TEST(VersionInfoTest, EmptyTableMeansNoVersionInformation) {
    LoadVersionInfo(kProgramStrings);
    EXPECT_EQ(VersionCaption(), u"Ver: 2023.5.16.1002");
    LoadVersionInfo({});
    for (int item = 0; item < kVersionItemCount; ++item) {
        EXPECT_EQ(VersionInfoItem(item, false), u"") << item;
    }
    EXPECT_EQ(VersionInfoItem(kInfoSize, true), u"InfoSize: ");
    EXPECT_EQ(VersionCaption(), u"Ver: ");
}

// A version block of a given size: the size is item 0 whatever the strings; a block that could
// not be read has a size but no strings; a size of 0 is no version information at all.
TEST(VersionInfoTest, SizeIsGivenWithTheStrings) {
    LoadVersionInfo(kProgramStrings, 1024);
    EXPECT_EQ(VersionInfoItem(kInfoSize, false), u"1024");
    EXPECT_EQ(VersionInfoItem(kFileVersion, false), u"2023.5.16.1002");

    LoadVersionInfo({}, 900);
    EXPECT_EQ(VersionInfoItem(kInfoSize, false), u"900");
    EXPECT_EQ(VersionCaption(), u"Ver: ");

    LoadVersionInfo(kProgramStrings, 0);
    for (int item = 0; item < kVersionItemCount; ++item) {
        EXPECT_EQ(VersionInfoItem(item, false), u"") << item;
    }
}

TEST(VersionInfoTest, EntriesAreFoundUnderTheirExactNameOnly) {
    constexpr VersionString strings[] = {
        {u"fileversion", u"9.9"},
        {u"CompanyName", u""},
    };
    LoadVersionInfo(strings);
    EXPECT_EQ(VersionInfoItem(kFileVersion, false), u"");
    EXPECT_EQ(VersionInfoItem(kCompanyName, true), u"CompanyName: ");
    EXPECT_EQ(VersionInfoItem(kInfoSize, false), u"58"); // 11 + 3 + 11 + 0 units and 4 NULs
    EXPECT_EQ(VersionCaption(), u"Ver: ");
}

TEST(VersionInfoTest, ItemOutsideTheTableIsRejected) {
    LoadVersionInfo(kProgramStrings);
    EXPECT_THROW(VersionInfoItem(-1, false), std::out_of_range);
    EXPECT_THROW(VersionInfoItem(kVersionItemCount, true), std::out_of_range);
}

TEST(ProgramVersionTest, CaptionShowsTheFileVersion) {
    LoadVersionInfo(ProgramVersionTable());
    EXPECT_EQ(VersionCaption(), u"Ver: 2023.5.16.1002");
    EXPECT_EQ(u"Riri Zazoz Erozide (" + VersionCaption() + u")",
              u"Riri Zazoz Erozide (Ver: 2023.5.16.1002)");
}

// On Windows from the version resource of the test program's file (which carries the program's
// resource), elsewhere from the generated table.
TEST(ProgramVersionTest, ProgramsOwnStringsAreLoaded) {
    LoadVersionInfo({});
    LoadProgramVersionInfo();
    for (const VersionString& expected : kProgramStrings) {
        int item = 0;
        while (VersionItemName(item) != expected.name) {
            ++item;
        }
        EXPECT_EQ(VersionInfoItem(item, false), expected.value) << item;
    }
    EXPECT_EQ(VersionInfoItem(kComments, true), u"Comments: ");
    EXPECT_EQ(VersionCaption(), u"Ver: 2023.5.16.1002");
#ifdef _WIN32
    // The size of the resource's whole version block, which holds more than the strings.
    const std::u16string size = VersionInfoItem(kInfoSize, false);
    EXPECT_GT(std::stoi(std::string(size.begin(), size.end())), 266) << ToUtf8(size);
#else
    EXPECT_EQ(VersionInfoItem(kInfoSize, false), u"266");
#endif
}

TEST(ProgramVersionTest, GeneratedTableHoldsTheProgramsStrings) {
    const VersionTable table = ProgramVersionTable();
    ASSERT_EQ(table.size(), std::size(kProgramStrings));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, kProgramStrings[i].name) << i;
        EXPECT_EQ(table[i].value, kProgramStrings[i].value) << i;
    }
}

} // namespace
} // namespace rze
