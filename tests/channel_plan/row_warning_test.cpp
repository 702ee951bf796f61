#include "base/text_basics.h"
#include "channel_plan/row_warning.h"

#include <gtest/gtest.h>

namespace rze {
namespace {

TEST(RowWarning, TooltipsSayWhy) {
    EXPECT_EQ(RowWarningText(RowWarning::kNotANumber), u"not a number");
    EXPECT_EQ(RowWarningText(RowWarning::kOutOfRange), u"outside 100 to 800 MHz");
    EXPECT_TRUE(RowWarningText(RowWarning::kNone).empty());
}

TEST(RowWarning, RangesAreNamedFromTheirBounds) {
    EXPECT_EQ(ValidFreqRangeText(), u"100 to 800 MHz");
    EXPECT_EQ(FreqRangeText(100.0L, 1000.0L), u"100 to 1000 MHz");
}

TEST(CountOf, TakesTheWordForTheNumber) {
    EXPECT_EQ(CountOf(0, u"channel", u"channels"), u"0 channels");
    EXPECT_EQ(CountOf(1, u"channel differs", u"channels differ"), u"1 channel differs");
    EXPECT_EQ(CountOf(27, u"value", u"values"), u"27 values");
}

} // namespace
} // namespace rze
