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

} // namespace
} // namespace rze
