#include "platform/version_block.h"
#include "support/version_info.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rze {
namespace {

// A version block held in memory; it counts how often it is asked.
class FakeVersionBlock final : public VersionBlockSource {
public:
    std::vector<std::byte> block;
    bool read_fails = false;
    mutable int size_calls = 0;
    mutable int read_calls = 0;

    std::uint32_t BlockSize() const override {
        ++size_calls;
        return static_cast<std::uint32_t>(block.size());
    }
    bool ReadBlock(std::span<std::byte> buffer) const override {
        ++read_calls;
        if (read_fails || buffer.size() < block.size()) {
            return false;
        }
        std::copy(block.begin(), block.end(), buffer.begin());
        return true;
    }
};

constexpr VersionString kProgramStrings[] = {
    {u"StringFileInfo\\040904E4\\CompanyName", u"Vessik"},
    {u"StringFileInfo\\040904E4\\FileDescription", u"Riri_ZazozErozide"},
    {u"StringFileInfo\\040904E4\\FileVersion", u"2023.5.16.1002"},
    {u"StringFileInfo\\040904E4\\ProductName", u"Riri_ZazozErozide"},
    {u"StringFileInfo\\040904E4\\ProductVersion", u"1.0.0.0"},
};

std::u16string Decimal(std::size_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

class VersionInfoTest : public ::testing::Test {
protected:
    VersionInfoTest() { source.block = EncodeVersionBlock(kProgramStrings); }

    FakeVersionBlock source;
    VersionInfo info{source};
};

TEST_F(VersionInfoTest, ItemsComeFromTheStringTableWithOrWithoutLabel) {
    struct Expected {
        int item;
        std::u16string with_label;
    };
    const Expected table[] = {
        {kInfoSize, u"InfoSize: " + Decimal(source.block.size())},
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
        EXPECT_EQ(info.Item(e.item, true), e.with_label);
        const std::u16string label = std::u16string(VersionItemName(e.item)) + u": ";
        EXPECT_EQ(info.Item(e.item, false), e.with_label.substr(label.size()));
    }
}

TEST_F(VersionInfoTest, CaptionReadsTheBlockOnceAndIsKept) {
    EXPECT_FALSE(info.loaded());
    EXPECT_EQ(info.Caption(), u"Ver: 2023.5.16.1002");
    EXPECT_TRUE(info.loaded());
    source.block = EncodeVersionBlock(std::span<const VersionString>());
    EXPECT_EQ(info.Caption(), u"Ver: 2023.5.16.1002");
    EXPECT_EQ(info.Item(kFileVersion, false), u"2023.5.16.1002");
    EXPECT_EQ(source.size_calls, 1);
    EXPECT_EQ(source.read_calls, 1);
}

TEST_F(VersionInfoTest, ProgramWithoutBlockHasOnlyEmptyItems) {
    source.block.clear();
    for (int item = 0; item < kVersionItemCount; ++item) {
        EXPECT_EQ(info.Item(item, false), u"") << item;
    }
    EXPECT_EQ(info.Item(kInfoSize, true), u"InfoSize: ");
    EXPECT_EQ(info.Caption(), u"Ver: ");
    EXPECT_EQ(source.read_calls, 0);
}

TEST_F(VersionInfoTest, BlockThatCannotBeReadKeepsOnlyItsSize) {
    source.read_fails = true;
    EXPECT_EQ(info.Item(kInfoSize, false), Decimal(source.block.size()));
    for (int item = kCompanyName; item < kVersionItemCount; ++item) {
        EXPECT_EQ(info.Item(item, false), u"") << item;
    }
}

TEST_F(VersionInfoTest, OtherLanguageOrCodePageIsNotConsulted) {
    constexpr VersionString german[] = {
        {u"StringFileInfo\\040704B0\\FileVersion", u"9.9"},
        {u"StringFileInfo\\040904E4\\CompanyName", u""},
    };
    source.block = EncodeVersionBlock(german);
    EXPECT_EQ(info.Item(kFileVersion, false), u"");
    EXPECT_EQ(info.Item(kCompanyName, true), u"CompanyName: ");
    EXPECT_EQ(info.Caption(), u"Ver: ");
}

TEST_F(VersionInfoTest, ItemOutsideTheTableIsRejected) {
    EXPECT_THROW(info.Item(-1, false), std::out_of_range);
    EXPECT_THROW(info.Item(kVersionItemCount, true), std::out_of_range);
}

} // namespace
} // namespace rze
