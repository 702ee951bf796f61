#include "base/text_basics.h"
#include "channel_plan/row_warning.h"

#include <gtest/gtest.h>

namespace rze {
namespace {

TEST(RowWarning, TooltipsSayWhy) {
    EXPECT_EQ(RowWarningText(RowWarning::kNotANumber), u"not a number");
    EXPECT_EQ(RowWarningText(RowWarning::kOutOfRange),
              u"outside 100 to 800 MHz, a channel's range");
    EXPECT_TRUE(RowWarningText(RowWarning::kNone).empty());
}

// A valid frequency with more decimals than the file keeps is marked with the value Save writes;
// zeros after the fourth decimal, or a value four decimals hold, are not.
TEST(RowWarning, AFifthDecimalIsMarkedWithTheValueWritten) {
    struct Case {
        const char16_t* text;
        RowWarning warning;
        const char16_t* tooltip;
    };
    const Case cases[] = {
        {u"470.00625", RowWarning::kRounded,
         u"470.00625 is written as 470.0063: the frequency list file keeps four decimals"},
        {u" 461.02504 ", RowWarning::kRounded,
         u"461.02504 is written as 461.0250: the frequency list file keeps four decimals"},
        {u"461.025000", RowWarning::kNone, u""},
        {u"461.0250", RowWarning::kNone, u""},
        {u"461.025 MHz", RowWarning::kNone, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowWarningFor(c.text), c.warning);
        EXPECT_EQ(RowWarningTooltip(c.text), c.tooltip);
    }
    EXPECT_FALSE(DropsRow(RowWarning::kRounded));
    EXPECT_EQ(RowWarningText(RowWarning::kRounded), u"rounded to four decimals");
}

TEST(RowWarning, RangesAreNamedFromTheirBounds) {
    EXPECT_EQ(ValidFreqRangeText(), u"100 to 800 MHz");
    EXPECT_EQ(FreqRangeText(100.0L, 1000.0L), u"100 to 1000 MHz");
}

} // namespace
} // namespace rze
