#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/text_routines.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace rze {
namespace {

// Equal values of the same sign: for the finite values a parse gives, the same bits.
::testing::AssertionResult SameLongDouble(const std::optional<long double>& fast,
                                          const std::optional<long double>& library) {
    if (!fast || !library) {
        return ::testing::AssertionFailure() << "a parse failed";
    }
    if (*fast == *library && std::signbit(*fast) == std::signbit(*library)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hexfloat << static_cast<double>(*fast) << " ("
                                         << *fast << ") against " << *library;
}

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// A random number text that the grammar accepts. Most have at most 19 digits and a power of
// ten within 27, where the exact conversion is used; the rest go to the library either way.
class DecimalTextMaker {
public:
    explicit DecimalTextMaker(unsigned seed) : random_(seed) {}

    struct Made {
        std::u16string text;
        bool in_exact_window = false;
    };

    Made Make(char16_t decimal) {
        std::string text(static_cast<std::size_t>(Pick(0, 2)), ' ');
        const int sign = Pick(0, 2);
        text += sign == 0 ? "" : sign == 1 ? "+" : "-";
        const bool long_number = Pick(0, 9) == 0;
        const int integer_digits = Pick(0, long_number ? 24 : 12);
        const int fraction_digits = Pick(integer_digits == 0 ? 1 : 0, long_number ? 24 : 10);
        text += Digits(integer_digits);
        if (fraction_digits > 0 || Pick(0, 3) == 0) {
            text += '#'; // becomes the decimal separator
            text += Digits(fraction_digits);
        }
        std::int64_t power = -fraction_digits;
        if (Pick(0, 2) != 0) {
            const int exponent = Pick(-40, 40);
            text += Pick(0, 1) == 0 ? 'e' : 'E';
            text += exponent < 0 ? "-" : (Pick(0, 1) == 0 ? "+" : "");
            text += std::string(static_cast<std::size_t>(Pick(0, 1)), '0');
            text += std::to_string(std::abs(exponent));
            power += exponent;
        }
        text += std::string(static_cast<std::size_t>(Pick(0, 2)), ' ');
        Made made;
        made.text = Ascii(text);
        for (char16_t& c : made.text) {
            if (c == u'#') {
                c = decimal;
            }
        }
        made.in_exact_window =
            integer_digits + fraction_digits <= 19 && power >= -27 && power <= 27;
        return made;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Digits with leading zeros now and then, and runs of nines and zeros to reach the edges.
    std::string Digits(int count) {
        std::string digits;
        const int style = Pick(0, 5);
        for (int i = 0; i < count; ++i) {
            if (style == 0 && i < count / 2) {
                digits += '0';
            } else if (style == 1) {
                digits += '9';
            } else {
                digits += static_cast<char>('0' + Pick(0, 9));
            }
        }
        return digits;
    }

    std::mt19937 random_;
};

TEST(ParseDecimal, ExactConversionMatchesTheLibraryOnRandomTexts) {
    DecimalTextMaker maker(271828);
    int in_window = 0;
    constexpr int kRounds = 200000;
    for (int round = 0; round < kRounds; ++round) {
        const char16_t decimal = round % 2 == 0 ? u'.' : u',';
        const DecimalTextMaker::Made made = maker.Make(decimal);
        in_window += made.in_exact_window ? 1 : 0;
        ASSERT_TRUE(
            SameLongDouble(ParseDecimal(made.text, decimal),
                           ParseDecimal(made.text, decimal, DecimalConversion::LibraryOnly)))
            << ToUtf8(made.text);
    }
    // The comparison is worth something only if most texts take the exact conversion.
    EXPECT_GT(in_window, kRounds / 2);
}

TEST(ParseDecimal, EdgesOfTheExactConversion) {
    const char* const texts[] = {
        "9999999999999999999",     // 19 digits, above 2^63
        "-9999999999999999999",    //
        "18446744073709551615",    // 20 digits: the library
        "0.9999999999999999999",   //
        "00000000000000000000001", // 23 digits with leading zeros: the library
        ".5",
        "1e27",
        "1e-27",
        "1e28",
        "1e-28",
        "9999999999999999999e27",
        "9999999999999999999e-27",
        "123456789012345678.9e-8",
        "461.0250",
        "-0",
        "-0.000e5",
        "0e-400",
        "  +7.  ",
    };
    for (const char* text : texts) {
        const std::u16string t = Ascii(text);
        EXPECT_TRUE(SameLongDouble(ParseDecimal(t, u'.'),
                                   ParseDecimal(t, u'.', DecimalConversion::LibraryOnly)))
            << text;
    }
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
            const std::optional<long double> fast = ParseDecimal(text, u'.');
            ASSERT_TRUE(fast.has_value()) << ToUtf8(text);
            EXPECT_EQ(*fast, expected) << ToUtf8(text);
            EXPECT_TRUE(
                SameLongDouble(fast, ParseDecimal(text, u'.', DecimalConversion::LibraryOnly)));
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
