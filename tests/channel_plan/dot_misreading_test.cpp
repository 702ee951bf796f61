// The note for a frequency whose "." the locale does not read as a decimal separator.
#include "base/number_separators.h"
#include "channel_plan/dot_misreading.h"
#include "common/locale_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

struct MisreadingCase {
    NumberSeparators separators;
    std::u16string text;
    std::u16string note;
};

void PrintTo(const MisreadingCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " with "
         << ::testing::PrintToString(std::u16string{c.separators.decimal, c.separators.thousands});
}

class DotMisreadingTest : public ::testing::TestWithParam<MisreadingCase> {
protected:
    void SetUp() override {
        saved_ = CurrentNumberSeparators();
        SetNumberSeparators(GetParam().separators);
    }
    void TearDown() override { SetNumberSeparators(saved_); }

private:
    NumberSeparators saved_;
};

TEST_P(DotMisreadingTest, SaysHowTheTextReadsAndHowToWriteIt) {
    EXPECT_EQ(DotMisreadingNote(GetParam().text), GetParam().note);
}

using testing::kComma;
using testing::kCommaAndSpace;
using testing::kDot;

INSTANTIATE_TEST_SUITE_P(
    Texts, DotMisreadingTest,
    ::testing::Values(
        MisreadingCase{kComma, u"461.025", u"461.025 reads as 461025 here: write 461,025"},
        MisreadingCase{kComma, u" 462.5 ", u"462.5 reads as 4625 here: write 462,5"},
        MisreadingCase{kComma, u"1000.0", u"1000.0 reads as 10000 here: write 1000,0"},
        // Where "." is no separator at all, the number ends before it.
        MisreadingCase{kCommaAndSpace, u"461.025", u"461.025 reads as 461 here: write 461,025"},
        // Nothing to say: the locale reads "." itself, the text has none, or it would be no
        // frequency either way.
        MisreadingCase{kDot, u"461.025", u""}, MisreadingCase{kComma, u"461,025", u""},
        MisreadingCase{kComma, u"1.000", u""}, MisreadingCase{kComma, u"abc.5", u""},
        MisreadingCase{kComma, u"", u""}, MisreadingCase{kComma, u"2000.5", u""}));

} // namespace
} // namespace rze
