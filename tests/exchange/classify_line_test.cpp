#include "base/unicode.h"
#include "common/locale_fixture.h"
#include "exchange/frequency_line.h"
#include "literal_line_rule.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace rze {
namespace {

using rze::testing::LocaleTest;

// Lines near the file format (one- and two-digit channels, numbers of up to 40 digits, text
// after the flag), with a random character put in, left out or changed now and then,
// and lines of random characters that matter to the rule.
class LineMaker {
public:
    explicit LineMaker(unsigned seed) : random_(seed) {}

    std::u16string Make() {
        std::u16string line = Pick(0, 3) == 0 ? Noise() : Plausible();
        for (int changes = Pick(0, 2); changes > 0 && !line.empty(); --changes) {
            const auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(line.size()) - 1));
            switch (Pick(0, 2)) {
            case 0:
                line.insert(at, 1, Any());
                break;
            case 1:
                line.erase(at, 1);
                break;
            default:
                line[at] = Any();
            }
        }
        return line;
    }

private:
    static constexpr std::u16string_view kAlphabet = u"LMHlm;:.,' \t\"0123456789Aa-+eE$xU";

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    char16_t Any() {
        return kAlphabet[static_cast<std::size_t>(Pick(0, static_cast<int>(kAlphabet.size()) - 1))];
    }

    std::u16string Noise() {
        std::u16string line;
        for (int n = Pick(0, 16); n > 0; --n) {
            line += Any();
        }
        return line;
    }

    // One to three digits mostly; now and then a run long enough to hold 19 digits or more.
    void AddDigits(std::u16string& line, int fewest, int most) {
        for (int n = Pick(0, 7) == 0 ? Pick(8, 20) : Pick(fewest, most); n > 0; --n) {
            line += static_cast<char16_t>(u'0' + Pick(0, 9));
        }
    }

    std::u16string Plausible() {
        std::u16string line(static_cast<std::size_t>(Pick(0, 1)), u' ');
        line += u"LMHx"[Pick(0, 3)];
        for (int n = Pick(1, 3) == 3 ? 2 : 1; n > 0; --n) {
            line += static_cast<char16_t>(u'0' + Pick(0, 9));
        }
        line += u':';
        line += std::u16string(static_cast<std::size_t>(Pick(0, 1)), u' ');
        AddDigits(line, 1, 3);
        if (Pick(0, 3) != 0) {
            line += u'.';
            AddDigits(line, 0, 5);
        }
        line += u", \t"[Pick(0, 2)];
        line += u"AaU"[Pick(0, 2)];
        if (Pick(0, 3) == 0) {
            constexpr std::u16string_view kTails[] = {u" ;note", u"\t", u"x", u",A", u";"};
            line += kTails[Pick(0, 4)];
        }
        return line;
    }

    std::mt19937 random_;
};

class ClassifyLineInPlace : public LocaleTest {};

TEST_P(ClassifyLineInPlace, ComesToWhatTheLiteralRuleGives) {
    LineMaker maker(4242);
    for (int round = 0; round < 20000; ++round) {
        const std::u16string line = maker.Make();
        ASSERT_EQ(DescribeOutcome(ClassifyLine, line), DescribeOutcome(LiteralClassifyLine, line))
            << "line [" << ToUtf8(line) << "]";
    }
}

RZE_INSTANTIATE_FOR_BOTH_LOCALES(ClassifyLineInPlace);

// Save's own line for an unused channel is told apart from other lines without the flag "A",
// and a line that names its channel otherwise than L1 to H9 is marked as read under another
// name.
TEST(ClassifyLine, UnusedChannelsAndNamesReadAsOthers) {
    using Kind = LineOutcome::Kind;
    struct Case {
        std::u16string_view line;
        Kind kind;
        std::int64_t row;
        bool misread;
    } const cases[] = {
        {u"M3:461.0000,U", Kind::Unused, 12, false},
        {u"M3:461.0000,Ux", Kind::NotActive, 12, false},
        {u"M3:461.00,U", Kind::NotActive, 12, false},
        {u"M3:461.0000,X", Kind::NotActive, 12, false},
        {u"M0:461.0000,U", Kind::NotActive, 9, true},
        {u"M0:462.55,A", Kind::SetsRow, 9, true},
        {u"m4:463,A", Kind::SetsRow, 4, true},
        {u"x1:463,A", Kind::SetsRow, 1, true},
        {u"L10:462,A", Kind::SetsRow, 10, true},
        {u"l4:463,A", Kind::SetsRow, 4, false},
        {u"H9:462,A", Kind::SetsRow, 27, false},
        {u"H10:462.1250,A", Kind::RowOutOfRange, 28, false},
    };
    for (const Case& c : cases) {
        const LineOutcome outcome = ClassifyLine(c.line);
        EXPECT_EQ(outcome.kind, c.kind) << ToUtf8(std::u16string(c.line));
        EXPECT_EQ(outcome.row, c.row) << ToUtf8(std::u16string(c.line));
        EXPECT_EQ(outcome.name_misread, c.misread) << ToUtf8(std::u16string(c.line));
        EXPECT_EQ(DescribeOutcome(ClassifyLine, c.line),
                  DescribeOutcome(LiteralClassifyLine, c.line));
    }
}

// Text of two bytes per character, as the file's code page shows it: with its byte-order mark
// or with a NUL after every character. A NUL elsewhere is not UTF-16.
TEST(LooksLikeUtf16, ByteOrderMarkOrEveryOtherCharacterANul) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(LooksLikeUtf16(u"\u00FF\u00FEL\u00001\u0000"sv));
    EXPECT_TRUE(LooksLikeUtf16(u"\u00FE\u00FF\u0000L\u00001"sv));
    EXPECT_TRUE(LooksLikeUtf16(u"L\u00001\u0000:\u0000"sv));
    EXPECT_TRUE(LooksLikeUtf16(u"L\u00001"sv));
    EXPECT_FALSE(LooksLikeUtf16(u"L1:461.0250,A"sv));
    EXPECT_FALSE(LooksLikeUtf16(u"L1:461.0\u0000250,A"sv));
    EXPECT_FALSE(LooksLikeUtf16(u"L\u0000\u00001"sv));
    EXPECT_FALSE(LooksLikeUtf16(u"L"sv));
}

} // namespace
} // namespace rze
