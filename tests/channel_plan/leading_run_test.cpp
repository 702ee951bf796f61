#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/random_text.h"
#include "channel_plan/text_routines.h"
#include "common/locale_fixture.h"
#include "literal_algorithms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace rze {
namespace {

using rze::testing::LocaleTest;
using rze::testing::RandomText;

class LeadingRuns : public LocaleTest {};

// The runs are what the rule gives step by step, and the parses that read the runs read them as
// they stand.
TEST_P(LeadingRuns, MatchTheRuleOnRandomTexts) {
    // Both usual separators, blanks (NUL among them), digits, signs, hexadecimal letters, an
    // exponent letter, another letter.
    using namespace std::literals;
    constexpr std::u16string_view kAlphabet = u"..,, \t\0"
                                              u"0123456789$+-aFex"sv;
    std::mt19937 random(31337);
    for (int round = 0; round < 20000; ++round) {
        const std::u16string text = RandomText(random, kAlphabet, 12);
        SCOPED_TRACE(::testing::Message() << "[" << ToUtf8(text) << "]");
        const std::u16string digits = LiteralDigitRunText(text);
        const std::u16string prefix = LiteralNumericPrefix(text);
        ASSERT_EQ(DigitRunText(text), digits);
        ASSERT_EQ(NumericPrefix(text), prefix);

        // The runs hold no blanks and no separators, so the parses read them as they stand.
        ASSERT_EQ(StrToIntOrZero(text), StrToIntOrZero(digits));
        long double expected = -1;
        try {
            expected = LocaleStrToFloat(prefix);
        } catch (const ConversionError&) {
        }
        const long double value = StrToFloatOr(text, -1);
        ASSERT_TRUE(value == expected && std::signbit(value) == std::signbit(expected));
    }
}

RZE_INSTANTIATE_FOR_BOTH_LOCALES(LeadingRuns);

// Separators that are themselves characters of a run: they are removed before the run is taken.
INSTANTIATE_TEST_SUITE_P(OddSeparators, LeadingRuns,
                         ::testing::Values(NumberSeparators{u'.', u'a'},
                                           NumberSeparators{u',', u'5'},
                                           // A locale without a thousands separator.
                                           NumberSeparators{u',', 0}),
                         [](const auto& info) { return "Odd" + std::to_string(info.index); });

} // namespace
} // namespace rze
