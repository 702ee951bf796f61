/*
 * Tests the channel plan's text routines: character access, trimming, range checks, zero padding,
 * token cutting, repeated replacement, integer and floating reading, and fixed-point writing.
 * Fixed case tables pin the edge behaviour. Randomized rounds with fixed seeds compare
 * ExtractToken and ReplaceAllText with the plain-rule versions from literal_algorithms.h, so a
 * failing text can be produced again. Suites derived from LocaleTest run once per locale through
 * RZE_INSTANTIATE_FOR_BOTH_LOCALES and pass each case text through Localized before use. Tests
 * that set separators themselves save CurrentNumberSeparators first and restore it at the end, so
 * later tests see the locale unchanged.
 */
#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/random_text.h"
#include "channel_plan/text_routines.h"
#include "common/locale_fixture.h"
#include "literal_algorithms.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rze {
namespace {

using rze::testing::LocaleTest;
using rze::testing::RandomText;

// Narrows a UTF-16 text for gtest messages and traces, which stream std::string.
std::string Utf8(std::u16string_view text) {
    return ToUtf8(text);
}

// ----- Plain text routines -----

TEST(CharAtOrSpace, GivesTheCharacterOrASpace) {
    // Positions count from 1: "ab" at 1 gives 'a' and at 2 gives 'b'. Position 0, and any position
    // past the end, gives a space.
    struct Case {
        std::u16string_view text;
        int position;
        char16_t expected;
    };
    const Case cases[] = {
        {u"ab", 1, u'a'}, {u"ab", 2, u'b'}, {u"ab", 3, u' '}, {u"", 1, u' '}, {u"ab", 0, u' '},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharAtOrSpace(c.text, c.position), c.expected)
            << Utf8(c.text) << " at " << c.position;
    }
}

// An empty text gives a space, and a leading blank is returned as it is rather than skipped.
TEST(FirstChar, DoesNotTrim) {
    EXPECT_EQ(FirstChar(u""), u' ');
    EXPECT_EQ(FirstChar(u" x"), u' ');
    EXPECT_EQ(FirstChar(u"L1:461.0250"), u'L');
}

// Every code from 0 to 32 counts as a blank, control characters such as \x01 and \x1f included.
// Blanks inside the text stay.
TEST(Trim, RemovesCodesUpTo32AtBothEnds) {
    EXPECT_EQ(Trim(u"\t\r\n \x01 a b \x1f\x20"), u"a b");
    EXPECT_EQ(Trim(u" \t "), u"");
    // "!" (33) and the no-break space are not blanks.
    EXPECT_EQ(Trim(u"!a!"), u"!a!");
    EXPECT_EQ(Trim(u"\u00a0a\u00a0"), u"\u00a0a\u00a0");
}

// The two bounds may come in either order and both are inclusive. NaN lies in no range.
TEST(Ranges, IncludeBothBoundsInEitherOrder) {
    EXPECT_TRUE(FloatInRange(100, 100, 800));
    EXPECT_TRUE(FloatInRange(800, 800, 100));
    EXPECT_TRUE(FloatInRange(461.025L, 800, 100));
    EXPECT_FALSE(FloatInRange(99.9999L, 100, 800));
    EXPECT_FALSE(FloatInRange(800.0001L, 800, 100));
    EXPECT_FALSE(FloatInRange(std::nanl(""), 100, 800));

    EXPECT_FALSE(IntInRange(0, 1, 27));
    EXPECT_TRUE(IntInRange(27, 27, 1));
    EXPECT_TRUE(IntInRange(1, 27, 1));
    EXPECT_FALSE(IntInRange(28, 1, 27));
    // With the int64 extremes as bounds, kMin is inside the full range, and kMax lies outside a
    // range that ends at kMax - 1.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_TRUE(IntInRange(kMin, kMax, kMin));
    EXPECT_FALSE(IntInRange(kMax, kMin, kMax - 1));
}

// Padding widens the text to the given width. A text already as wide, or a zero or negative width,
// is left alone, and an empty text becomes all zeros.
TEST(ZeroPadding, PutsZerosInFrontOfEverything) {
    EXPECT_EQ(PadZerosLeft(u"7", 2), u"07");
    EXPECT_EQ(PadZerosLeft(u"123", 2), u"123");
    EXPECT_EQ(PadZerosLeft(u"", 3), u"000");
    EXPECT_EQ(PadZerosLeft(u"5", -1), u"5");

    EXPECT_EQ(IntToZeroPadded(5, 2), u"05");
    EXPECT_EQ(IntToZeroPadded(27, 2), u"27");
    EXPECT_EQ(IntToZeroPadded(0, 2), u"00");
    // The signed text is padded as a whole, so -5 at width 3 gives "0-5", not "-05". The int64
    // minimum is written in full.
    EXPECT_EQ(IntToZeroPadded(-5, 3), u"0-5");
    EXPECT_EQ(IntToZeroPadded(123, 0), u"123");
    EXPECT_EQ(IntToZeroPadded(std::numeric_limits<std::int64_t>::min(), 1),
              u"-9223372036854775808");
}

// No plus sign and no padding; both int64 extremes are written digit for digit.
TEST(DecimalText, WritesTheNumberWithItsSignOnly) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t value;
        std::u16string_view text;
    } cases[] = {
        {0, u"0"},
        {7, u"7"},
        {27, u"27"},
        {-5, u"-5"},
        {1000, u"1000"},
        {kMax, u"9223372036854775807"},
        {kMin, u"-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
    }
}

// ----- ExtractToken -----

TEST(ExtractToken, CutsByTheRules) {
    // Each case gives the source, the delimiter set (empty for the default set), the token
    // returned, and what remains of the source afterwards.
    struct Case {
        std::u16string_view source;
        std::u16string_view delimiters;
        std::u16string_view token;
        std::u16string_view rest;
    };
    // Quoted tokens: "\"ab\"cd" returns the quoted text and drops the character after the closing
    // quote, leaving "d". Single quotes come back as double quotes. An unclosed quote gives the
    // rest of the text without the quote.
    const Case cases[] = {
        {u"461.0250,461.0750", u" ,;\t", u"461.0250", u"461.0750"},
        {u",x", u",", u"", u"x"},
        {u"abc", u",", u"abc", u""},
        {u"   ", u",", u"", u""},
        {u"", u"", u"", u""},
        // The earliest delimiter of D found anywhere wins, not the earliest in the text.
        {u"a,b c", u"", u"a,b", u"c"},
        {u"  a b  ", u"", u"a", u"b"},
        {u"a;b,c", u"", u"a", u"b,c"},
        {u"a,,b", u",", u"a", u",b"},
        {u"L1:461.0250,A", u":", u"L1", u"461.0250,A"},
        // Quotes.
        {u"\"ab\"cd", u"", u"\"ab\"", u"d"},
        {u"\"\",x", u"", u"\"\"", u"x"},
        {u"\"\"", u"", u"\"\"", u""},
        {u"'ab',c", u"", u"\"ab\"", u"c"},
        {u"'',c", u"", u"", u",c"},
        {u"\"abc", u"", u"abc", u""},
        {u"'a b", u"", u"a b", u""},
        {u"a\"b c", u"", u"a\"b", u"c"},
        {u" \"a b\" c ", u"", u"\"a b\"", u"c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.source) + " / " + Utf8(c.delimiters));
        // ExtractToken shortens the view in place, so the remainder is checked through the same
        // variable.
        std::u16string_view source = c.source;
        EXPECT_EQ(ExtractToken(source, c.delimiters), c.token);
        EXPECT_EQ(source, c.rest);
    }
}

TEST(ExtractToken, CutsAWholeTextToItsEnd) {
    std::u16string_view text = u"  461.0250 ,462.1250;;  ";
    std::vector<std::u16string> tokens;
    while (!text.empty()) {
        // Neighbouring delimiters give empty tokens: the ",;" pairs here yield the two "" entries.
        tokens.push_back(ExtractToken(text, u" ,;\t"));
    }
    const std::vector<std::u16string> expected = {u"461.0250", u"", u"462.1250", u""};
    EXPECT_EQ(tokens, expected);
    // Cutting an empty view gives an empty token and leaves the view empty.
    EXPECT_EQ(ExtractToken(text, u" ,;\t"), u"");

    // A text of blanks alone still makes one (empty) token.
    std::u16string_view blanks = u" \t ";
    EXPECT_FALSE(blanks.empty());
    // A source of blanks alone is consumed whole and gives one empty token, so a loop that stops
    // on an empty view always ends.
    EXPECT_EQ(ExtractToken(blanks, u""), u"");
    EXPECT_TRUE(blanks.empty());
}

// Every token and every rest equal the plain rules, over many small texts made of delimiters,
// quotes and letters, with the default set and with random sets.
TEST(ExtractToken, MatchesThePlainRulesOnRandomTexts) {
    // Delimiters, both quote kinds and two letters, so that random texts hit the quoting rules
    // often.
    constexpr std::u16string_view kAlphabet = u" ,;\t'\"ab";
    std::mt19937 random(20240611);
    for (int round = 0; round < 20000; ++round) {
        const std::u16string text = RandomText(random, kAlphabet, 14);
        // Every third round uses the empty delimiter set, which exercises the default set.
        const std::u16string delimiters =
            round % 3 == 0 ? std::u16string() : RandomText(random, kAlphabet, 4);
        SCOPED_TRACE("text [" + Utf8(text) + "] delimiters [" + Utf8(delimiters) + "]");

        // LiteralExtractToken cuts the string literal in place, while ExtractToken cuts the view
        // rest. After each step both must hold the same remainder.
        std::u16string literal = text;
        std::u16string_view rest = text;
        while (!literal.empty()) {
            // Checks that rest is not yet empty while literal still has text, so the view never
            // ends before the plain rule does.
            ASSERT_FALSE(rest.empty());
            const std::u16string expected = LiteralExtractToken(literal, delimiters);
            ASSERT_EQ(ExtractToken(rest, delimiters), expected);
            ASSERT_EQ(rest, literal);
        }
        ASSERT_TRUE(rest.empty());
    }
}

// ----- ReplaceAllText -----

TEST(ReplaceAllText, ReplacesUntilNoneIsLeft) {
    // Each case gives the text, the part to replace, its replacement and the result once no
    // occurrence is left.
    struct Case {
        std::u16string_view text;
        std::u16string_view old_text;
        std::u16string_view new_text;
        std::u16string_view expected;
    };
    // Replacement repeats until no occurrence is left, including one formed across a replacement.
    // In "aab", replacing "ab" at index 1 with "a" gives "aa". A replacement that contains the old
    // text ("b" to "bb"), or an empty old text, leaves the text unchanged.
    const Case cases[] = {
        {u"a  b    c", u"  ", u" ", u"a b c"},
        {u"     ", u"  ", u" ", u" "},
        {u"abc", u"b", u"bb", u"abc"},
        {u"x", u"", u"y", u"x"},
        {u"1,234,567", u",", u"", u"1234567"},
        {u"a\tb;c", u"\t", u" ", u"a b;c"},
        // An occurrence formed by a replacement with the text before it is replaced too.
        {u"aab", u"ab", u"a", u"aa"},
        {u"aabb", u"ab", u"", u""},
        {u"abab", u"ab", u"ba", u"bbaa"},
        {u"", u"a", u"b", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text) + " / " + Utf8(c.old_text) + " / " + Utf8(c.new_text));
        EXPECT_EQ(ReplaceAllText(c.text, c.old_text, c.new_text), c.expected);
    }
}

TEST(ReplaceAllText, MatchesThePlainRuleOnRandomTexts) {
    constexpr std::u16string_view kAlphabet = u"ab ";
    std::mt19937 random(4711);
    int compared = 0;
    for (int round = 0; round < 30000; ++round) {
        const std::u16string text = RandomText(random, kAlphabet, 12);
        const std::u16string old_text = RandomText(random, kAlphabet, 3);
        const std::u16string new_text = RandomText(random, kAlphabet, 4);
        // Rounds for which LiteralReplaceAll gives no result are skipped. The check that more than
        // 25000 of the 30000 rounds were compared keeps skips from thinning the test out.
        const std::optional<std::u16string> expected = LiteralReplaceAll(text, old_text, new_text);
        if (!expected) {
            continue;
        }
        ++compared;
        ASSERT_EQ(ReplaceAllText(text, old_text, new_text), *expected)
            << "[" << Utf8(text) << "] [" << Utf8(old_text) << "] -> [" << Utf8(new_text) << "]";
    }
    EXPECT_GT(compared, 25000);
}

// ----- Integer texts -----

class IntegerText : public LocaleTest {};
// Runs every IntegerText test once for each locale.
RZE_INSTANTIATE_FOR_BOTH_LOCALES(IntegerText);

TEST_P(IntegerText, DigitRunsAndPrefixesKeepTheirCharacterSets) {
    struct Case {
        std::u16string_view text;
        std::u16string_view digit_run;
        std::u16string_view numeric_prefix;
    };
    // DigitRunText keeps "$", signs, digits and hex letters after leading blanks, and stops at the
    // first other character ("12abcxyz" gives "12abc"). NumericPrefix keeps signs, digits and
    // decimal separators but no letters. Both drop thousands separators: "1,234.5" gives "1234"
    // and "1234.5".
    const Case cases[] = {
        {u" 12abcxyz", u"12abc", u"12"},
        {u"$1F", u"$1F", u""},
        {u"1-2", u"1-2", u"1-2"},
        {u"+-5", u"+-5", u"+-5"},
        {u"4.6.1", u"4", u"4.6.1"},
        {u"1,234.5 MHz", u"1234", u"1234.5"},
        {u" 461.025 MHz", u"461", u"461.025"},
        {u"MHz 461", u"", u""},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        const std::u16string text = Localized(c.text);
        SCOPED_TRACE(Utf8(text));
        EXPECT_EQ(DigitRunText(text), Localized(c.digit_run));
        EXPECT_EQ(NumericPrefix(text), Localized(c.numeric_prefix));
    }
}

TEST_P(IntegerText, StrToIntOrZeroReadsDecimalAndHexOrGivesZero) {
    struct Case {
        std::u16string_view text;
        std::int32_t expected;
    };
    // Reads decimal or $-prefixed hex, with an optional sign before the "$". "12xyz" reads as 12,
    // but "12abc" gives 0 because its digit run "12abc" is no number. Values outside int32, such
    // as 2147483648 or $80000000, give 0 rather than wrapping.
    const Case cases[] = {
        {u"12", 12},
        {u"$1F", 31},
        {u"$1f", 31},
        {u"-5", -5},
        {u"+5", 5},
        {u" 7 ", 7},
        {u"-$10", -16},
        {u"12xyz", 12},
        {u"12abc", 0},
        {u"", 0},
        {u"$", 0},
        {u"-", 0},
        {u"1-2", 0},
        {u"1,234", 1234},
        {u"2147483647", 2147483647},
        {u"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {u"2147483648", 0},
        {u"99999999999", 0},
        {u"$7FFFFFFF", 2147483647},
        {u"$80000000", 0},
        {u"L1", 0},
    };
    for (const Case& c : cases) {
        const std::u16string text = Localized(c.text);
        EXPECT_EQ(StrToIntOrZero(text), c.expected) << Utf8(text);
    }
}

// ----- Floating texts -----

class FloatText : public LocaleTest {};
RZE_INSTANTIATE_FOR_BOTH_LOCALES(FloatText);

TEST_P(FloatText, LocaleStrToFloatReadsTheWholeText) {
    struct Case {
        std::u16string_view text;
        long double expected;
    };
    // Spaces around the number are accepted, and thousands separators are removed wherever they
    // stand: "1,,2," reads as 12. The decimal text of LDBL_MAX reads back exactly.
    const Case cases[] = {
        {u"461.0250", 461.025L},
        {u" 461.5 ", 461.5L},
        {u"1e3", 1000.0L},
        {u"1E+3", 1000.0L},
        {u"25e-3", 0.025L},
        {u"5.", 5.0L},
        {u".5", 0.5L},
        {u"-.5", -0.5L},
        {u"+7", 7.0L},
        {u"1,234.5", 1234.5L},
        {u"1,,2,", 12.0L},
        {u"0.1", 0.1L},
        {u"000461.02500000", 461.025L},
        {u"1.18973149535723176502e4932", LDBL_MAX},
    };
    for (const Case& c : cases) {
        const std::u16string text = Localized(c.text);
        EXPECT_EQ(LocaleStrToFloat(text), c.expected) << Utf8(text);
    }
}

TEST_P(FloatText, LocaleStrToFloatRefusesOtherTexts) {
    struct Case {
        std::u16string_view text;
        std::u16string_view message_text; // the text after removing thousands separators
    };
    // A tab counts as no space here, even though Trim removes it. Values beyond LDBL_MAX are
    // refused whatever their sign, and an exponent too large for any integer type is refused too.
    const Case cases[] = {
        {u"", u""},
        {u".", u"."},
        {u"461.0250A", u"461.0250A"},
        {u"1,234x", u"1234x"},
        {u"\t5", u"\t5"},
        {u"5\t", u"5\t"},
        {u"1.2.3", u"1.2.3"},
        {u"1 2", u"1 2"},
        {u"e3", u"e3"},
        {u"1e", u"1e"},
        {u"1e+", u"1e+"},
        {u"+-1", u"+-1"},
        {u"- 1", u"- 1"},
        {u"461 MHz", u"461 MHz"},
        {u"1e5000", u"1e5000"},
        {u"-1.2e4932", u"-1.2e4932"},
        {u"1e999999999999999999999", u"1e999999999999999999999"},
    };
    for (const Case& c : cases) {
        const std::u16string text = Localized(c.text);
        SCOPED_TRACE(Utf8(text));
        try {
            LocaleStrToFloat(text);
            // Reached only when LocaleStrToFloat returns instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(),
                      u"'" + Localized(c.message_text) + u"' is not a valid floating point value");
        }
    }
}

// Underflow does not throw: 1e-4940 becomes a subnormal, and 1e-6000 becomes zero. A zero mantissa
// gives 0 even with a huge exponent, while overflow is refused.
TEST_P(FloatText, TinyValuesBecomeTheNearestLongDouble) {
    const long double denormal = LocaleStrToFloat(Localized(u"1e-4940"));
    EXPECT_GT(denormal, 0.0L);
    EXPECT_LT(denormal, LDBL_MIN);
    EXPECT_EQ(LocaleStrToFloat(Localized(u"1e-6000")), 0.0L);
    EXPECT_EQ(LocaleStrToFloat(Localized(u"0.000e999999999999999999")), 0.0L);
    EXPECT_EQ(LocaleStrToFloat(Localized(u"3.3621031431120935063e-4932")), LDBL_MIN);
}

// StrToFloatWith takes its separators as arguments and ignores the current locale. A thousands
// separator of 0 means none, so "1,234.5" is refused with ".".
TEST(StrToFloatWith, UsesTheGivenSeparatorsWhateverTheLocale) {
    const NumberSeparators saved = CurrentNumberSeparators();
    SetNumberSeparators({u',', u'.'});
    EXPECT_EQ(StrToFloatWith(u"461.0250", u'.', 0), 461.025L);
    EXPECT_THROW(StrToFloatWith(u"461,0250", u'.', 0), ConversionError);
    EXPECT_THROW(StrToFloatWith(u"1,234.5", u'.', 0), ConversionError);
    EXPECT_EQ(StrToFloatWith(u"1 234,5", u',', u' '), 1234.5L);
    SetNumberSeparators(saved);
}

// Swapping the separators changes the value by a factor of 10000: "461.0250" with "." as thousands
// separator reads as 4610250.
TEST(LocaleStrToFloat, ReadsTheOtherLocalesTextDifferently) {
    const NumberSeparators saved = CurrentNumberSeparators();
    SetNumberSeparators({u',', u'.'});
    EXPECT_EQ(LocaleStrToFloat(u"461.0250"), 4610250.0L);
    EXPECT_EQ(LocaleStrToFloat(u"461,0250"), 461.025L);
    SetNumberSeparators({u'.', u','});
    EXPECT_EQ(LocaleStrToFloat(u"461,0250"), 4610250.0L);
    EXPECT_EQ(LocaleStrToFloat(u"461.0250"), 461.025L);
    SetNumberSeparators(saved);
}

TEST_P(FloatText, StrToFloatOrReadsTheLeadingNumberOrGivesTheDefault) {
    struct Case {
        std::u16string_view text;
        long double expected;
    };
    // Only the leading number is read, without any exponent: "1e3" gives 1. A prefix that fails to
    // parse ("4.6.1", "+-5", "1-2") gives the default 7. In "461.0250,5 MHz", the "," is removed
    // before the cut, so 461.02505 is read.
    const Case cases[] = {
        {u"1e3", 1.0L},
        {u"-", 7.0L},
        {u" 461.025 MHz", 461.025L},
        {u"461.0250,5 MHz", 461.02505L}, // thousands separators go before the cut
        {u"MHz 461", 7.0L},
        {u"", 7.0L},
        {u"1-2", 7.0L},
        {u"4.6.1", 7.0L},
        {u"+-5", 7.0L},
        {u"-0.5x", -0.5L},
    };
    for (const Case& c : cases) {
        const std::u16string text = Localized(c.text);
        EXPECT_EQ(StrToFloatOr(text, 7.0L), c.expected) << Utf8(text);
    }
}

// ----- Fixed-point texts -----

class FixedText : public LocaleTest {};
RZE_INSTANTIATE_FOR_BOTH_LOCALES(FixedText);

TEST_P(FixedText, WritesRoundedDecimalsWithTheLocalesSeparator) {
    struct Case {
        long double value;
        int decimals;
        std::u16string_view expected;
    };
    // Ties of the exact binary value round away from zero. A result that rounds to zero gets no
    // sign. At most 18 significant digits are written, with zeros beyond them, and more than 18
    // integer digits switch to E notation.
    const Case cases[] = {
        {461.025L, 4, u"461.0250"},
        {100.0L, 4, u"100.0000"},
        {0.0L, 4, u"0.0000"},
        {1234567.5L, 4, u"1234567.5000"},
        {-5.0L, 4, u"-5.0000"},
        {0.1L, 4, u"0.1000"},
        {461.0, 0, u"461"},
        {0.99999L, 4, u"1.0000"},
        {-0.99999L, 4, u"-1.0000"},
        // No sign on a zero text.
        {-0.0L, 4, u"0.0000"},
        {-0.00004L, 4, u"0.0000"},
        {1e-30L, 4, u"0.0000"},
        {LDBL_TRUE_MIN, 4, u"0.0000"},
        // Ties of the exact binary value round away from zero.
        {2.5L, 0, u"3"},
        {-2.5L, 0, u"-3"},
        {0.5L, 0, u"1"},
        {0.125L, 2, u"0.13"},
        {461.03125L, 4, u"461.0313"},
        {-461.03125L, 4, u"-461.0313"},
        // 461.02505 lies just below the tie in binary.
        {461.02505L, 4, u"461.0250"},
        // At most 18 significant digits; those beyond are zeros.
        {123456789012345.6789L, 4, u"123456789012345.6790"},
        {1.5L, 20, u"1.500000000000000000"},
        {1e17L, 4, u"100000000000000000.0000"},
        {999999999999999999.0L, 2, u"999999999999999999.00"},
        // More than 18 integer digits: scientific notation.
        {1e18L, 4, u"1E+18"},
        {999999999999999999.625L, 4, u"1E+18"},
        {-1.5e20L, 4, u"-1.5E+20"},
        {123456789012345678901.0L, 4, u"1.23456789012345679E+20"},
        {LDBL_MAX, 4, u"1.18973149535723177E+4932"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.value) << " / " << c.decimals);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), Localized(c.expected));
    }
    // Infinities and NaN are written as words, with a sign for negative infinity only.
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::infinity(), 4), u"INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<long double>::infinity(), 4), u"-INF");
    EXPECT_EQ(FormatFixed(std::nanl(""), 4), u"NAN");
}

// Every frequency text with four decimals reads back and writes again unchanged.
TEST_P(FixedText, FrequencyTextsSurviveReadingAndWriting) {
    std::mt19937 random(99);
    // One unit is 0.0001 MHz, so this range covers 100 to 800 MHz.
    std::uniform_int_distribution<int> tenths_of_khz(1'000'000, 8'000'000);
    for (int round = 0; round < 20000; ++round) {
        const int units = tenths_of_khz(random);
        // An integer part plus four zero-padded decimals: 4610250 units give "461" + separator +
        // "0250".
        std::u16string text = IntToZeroPadded(units / 10000, 0) + DecimalSeparatorChar() +
                              IntToZeroPadded(units % 10000, 4);
        // Reading the text and writing it back with four decimals must reproduce it exactly.
        ASSERT_EQ(FormatFixed(LocaleStrToFloat(text), 4), text);
    }
}

// The separator is passed in directly, independent of the locale.
TEST(FormatFixedWith, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatFixedWith(461.025L, 4, u'.'), u"461.0250");
    EXPECT_EQ(FormatFixedWith(461.025L, 4, u','), u"461,0250");
}

} // namespace
} // namespace rze
