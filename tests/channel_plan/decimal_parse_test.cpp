#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/text_routines.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace rze {
namespace {

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

TEST(ParseDecimal, KeepsTheSignOfZeroAndReadsAFrequency) {
    EXPECT_TRUE(std::signbit(*ParseDecimal(u"-0", u'.')));
    EXPECT_EQ(*ParseDecimal(u"461.0250", u'.'), 461.025L);
}

// A product m * 10^k that lies exactly halfway between two long doubles is rounded to the one
// with the even mantissa, as strtold does. With N = m * 5^k an odd number of 65 bits, the
// value N * 2^k has the neighbours (N - 1) * 2^k and (N + 1) * 2^k.
TEST(ParseDecimal, HalfwayProductsRoundToTheEvenMantissa) {
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    int cases = 0;
    for (int k = 1; k <= 3; ++k) {
        std::uint64_t five_power = 1;
        for (int i = 0; i < k; ++i) {
            five_power *= 5;
        }
        // N = 2^64 + r; its half (N - 1) / 2 = 2^63 + (r - 1) / 2 fits in 64 bits.
        for (std::uint64_t r = 1; r < 400 && cases < 60; r += 2) {
            // N mod 5^k, from 2^64 mod 5^k = ((2^63 mod 5^k) * 2) mod 5^k.
            const std::uint64_t two_to_64_mod = (kTwoTo63 % five_power) * 2 % five_power;
            if ((two_to_64_mod + r) % five_power != 0) {
                continue;
            }
            // m = N / 5^k, computed without 65-bit numbers: N = 2 * 2^63 + r.
            const std::uint64_t m =
                (kTwoTo63 / five_power) * 2 + ((kTwoTo63 % five_power) * 2 + r) / five_power;
            const std::uint64_t lower_half = kTwoTo63 + (r - 1) / 2; // (N - 1) / 2
            const std::uint64_t even = lower_half % 2 == 0 ? lower_half : lower_half + 1;
            const long double expected = std::ldexp(static_cast<long double>(even), k + 1);
            const std::u16string text = Ascii(std::to_string(m) + "e" + std::to_string(k));
            const std::optional<long double> value = ParseDecimal(text, u'.');
            ASSERT_TRUE(value.has_value()) << ToUtf8(text);
            EXPECT_EQ(*value, expected) << ToUtf8(text);
            ++cases;
        }
    }
    EXPECT_GT(cases, 10);
}

// Leading zeros say nothing about the size of a number: they do not bring a value within the
// range of long double close to the limit of what is refused.
TEST(StrToFloatWith, LeadingZerosDoNotMakeANumberTooLarge) {
    const std::u16string zeros(300, u'0');
    EXPECT_EQ(StrToFloatWith(zeros + u"1e4900", u'.', 0), 1e4900L);
    EXPECT_EQ(StrToFloatWith(u"0." + zeros + u"1e4950", u'.', 0), 1e4649L);
    EXPECT_THROW(StrToFloatWith(zeros + u"1e4933", u'.', 0), ConversionError);
    EXPECT_EQ(StrToFloatWith(u"1" + zeros + u"e-5200", u'.', 0), 1e-4900L);
}

} // namespace
} // namespace rze
