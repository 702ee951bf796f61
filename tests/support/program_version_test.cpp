/*
 * Checks the version text the program reads from its built-in version block: the caption shown in
 * a title, each item's value with or without its label, and the block's size given as an item.
 */
#include "platform/embedded_version_block.h"
#include "support/program_version.h"

#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

TEST(ProgramVersionTest, CaptionShowsTheFileVersion) {
    EXPECT_EQ(VersionCaption(), u"Ver: 2023.5.16.1002");
    EXPECT_EQ(u"Riri Zazoz Erozide (" + VersionCaption() + u")",
              u"Riri Zazoz Erozide (Ver: 2023.5.16.1002)");
}

TEST(ProgramVersionTest, ItemsOfTheBuiltInBlock) {
    // The size item is the block's byte count as decimal digits, widened one unit per character
    // into UTF-16.
    const std::string size = std::to_string(ProgramVersionBlock().size());
    EXPECT_EQ(VersionInfoItem(kInfoSize, false), std::u16string(size.begin(), size.end()));
    EXPECT_EQ(VersionInfoItem(kCompanyName, true), u"CompanyName: Vessik");
    EXPECT_EQ(VersionInfoItem(kFileDescription, false), u"Riri_ZazozErozide");
    EXPECT_EQ(VersionInfoItem(kProductName, false), u"Riri_ZazozErozide");
    EXPECT_EQ(VersionInfoItem(kProductVersion, false), u"1.0.0.0");
    EXPECT_EQ(VersionInfoItem(kFileVersion, true), u"FileVersion: 2023.5.16.1002");
    // An item the block lacks gives empty text, yet with its label it still gives the label and ":
    // ".
    for (const int absent :
         {kInternalName, kLegalCopyright, kLegalTradeMarks, kOriginalFilename, kComments}) {
        EXPECT_EQ(VersionInfoItem(absent, false), u"") << absent;
    }
    EXPECT_EQ(VersionInfoItem(kComments, true), u"Comments: ");
    EXPECT_TRUE(ProgramVersionInfo().loaded());
}

} // namespace
} // namespace rze
