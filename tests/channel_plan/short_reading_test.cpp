// Rows whose number goes on after what the table reads of it are marked with how they read;
// a unit after the number is not more of it, and rows Pack drops keep their own reasons.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"
#include "common/locale_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rze {
namespace {

struct ReadingCase {
    NumberSeparators separators;
    std::u16string text;
    RowWarning warning;
    std::u16string tooltip;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(ToUtf8(c.text)) << " with ";
    PrintTo(c.separators, out);
}

class RowReadingTest : public ::testing::TestWithParam<ReadingCase> {
protected:
    void SetUp() override {
        saved_ = CurrentNumberSeparators();
        SetNumberSeparators(GetParam().separators);
    }
    void TearDown() override { SetNumberSeparators(saved_); }

private:
    NumberSeparators saved_;
};

TEST_P(RowReadingTest, MarksTheRowAndSaysHowItReads) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(RowWarningFor(c.text), c.warning);
    EXPECT_EQ(RowWarningTooltip(c.text), c.tooltip);
}

// The "C" locale: "." and no thousands separator, so a "," ends the number.
constexpr NumberSeparators kDotAlone{u'.', 0};
using testing::kComma;
using testing::kCommaAndSpace;
using testing::kDot;

const std::u16string kOneNumberDot = u"write one number, with \".\" before its decimals";
const std::u16string kOneNumberComma = u"write one number, with \",\" before its decimals";

INSTANTIATE_TEST_SUITE_P(
    Texts, RowReadingTest,
    ::testing::Values(
        // More of the number after what is read: kept with its leading number, and said.
        ReadingCase{kDotAlone, u"462,5", RowWarning::kReadsShort,
                    u"462,5 reads as 462 here: write 462.5"},
        ReadingCase{kDotAlone, u" 462 5 ", RowWarning::kReadsShort,
                    u"462 5 reads as 462 here: " + kOneNumberDot},
        ReadingCase{kDotAlone, u"462,5 MHz", RowWarning::kReadsShort,
                    u"462,5 MHz reads as 462 here: write 462.5 MHz"},
        ReadingCase{kDotAlone, u"461.025, 462.125", RowWarning::kReadsShort,
                    u"461.025, 462.125 reads as 461.025 here: " + kOneNumberDot},
        ReadingCase{kDot, u"462 5", RowWarning::kReadsShort,
                    u"462 5 reads as 462 here: " + kOneNumberDot},
        ReadingCase{kComma, u"462 5", RowWarning::kReadsShort,
                    u"462 5 reads as 462 here: " + kOneNumberComma},
        ReadingCase{kCommaAndSpace, u"462.5", RowWarning::kReadsShort,
                    u"462.5 reads as 462 here: write 462,5"},
        ReadingCase{kCommaAndSpace, u"461.025.5", RowWarning::kReadsShort,
                    u"461.025.5 reads as 461 here: " + kOneNumberComma},
        ReadingCase{kCommaAndSpace, u"461,025.5", RowWarning::kReadsShort,
                    u"461,025.5 reads as 461,025 here: " + kOneNumberComma},
        // A unit or word after the number, or a mark with no digit after it, is no more of it.
        ReadingCase{kDotAlone, u"461.025 MHz", RowWarning::kNone, u""},
        ReadingCase{kDotAlone, u"461.025MHz", RowWarning::kNone, u""},
        ReadingCase{kDotAlone, u"461.025 mhz", RowWarning::kNone, u""},
        ReadingCase{kDotAlone, u"462,", RowWarning::kNone, u""},
        ReadingCase{kComma, u"461,025 MHz", RowWarning::kNone, u""},
        ReadingCase{kComma, u"462,5", RowWarning::kNone, u""},
        // Read whole where the mark groups thousands or takes the decimals.
        ReadingCase{kDot, u"462,5", RowWarning::kOutOfRange,
                    u"outside 100 to 800 MHz, a channel's range"},
        ReadingCase{
            kComma, u"462.5", RowWarning::kOutOfRange,
            u"outside 100 to 800 MHz, a channel's range: 462.5 reads as 4625 here: write 462,5"},
        // Rows Pack drops keep their reason, with the reading when it explains it.
        ReadingCase{
            kDotAlone, u"46,25", RowWarning::kOutOfRange,
            u"outside 100 to 800 MHz, a channel's range: 46,25 reads as 46 here: write 46.25"},
        ReadingCase{kDotAlone, u"461.025.5", RowWarning::kNotANumber, u"not a number"},
        ReadingCase{kDotAlone, u"MHz 462,5", RowWarning::kNotANumber, u"not a number"},
        ReadingCase{kDotAlone, u"", RowWarning::kNone, u""}));

// The number StrToFloatOr reads ends where NumericPrefixLength says, separators included.
TEST(NumericPrefixLength, CountsTheCharactersTheRunTakes) {
    const NumberSeparators saved = CurrentNumberSeparators();
    SetNumberSeparators(kDot);
    EXPECT_EQ(NumericPrefixLength(u"  1,461.5 MHz "), 7U);
    EXPECT_EQ(NumericPrefixLength(u"462 5"), 3U);
    EXPECT_EQ(NumericPrefixLength(u"MHz"), 0U);
    SetNumberSeparators(kCommaAndSpace);
    EXPECT_EQ(NumericPrefixLength(u"1 461,5.5"), 7U);
    SetNumberSeparators(saved);
}

} // namespace
} // namespace rze
