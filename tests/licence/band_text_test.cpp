// The band as the editor's user types it, in the locales that write decimals with "," and ".".
#include "licence/band_text.h"

#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

constexpr NumberSeparators kGerman{u',', u'.'};
constexpr NumberSeparators kEnglish{u'.', u','};
constexpr NumberSeparators kFrench{u',', u'\u202F'};
constexpr NumberSeparators kNoGrouping{u'.', 0};

using Outcome = UserBand::Outcome;

struct BandCase {
    const char* locale;
    NumberSeparators separators;
    std::u16string typed;
    Outcome outcome;
    std::u16string file_form; // kBand
    char16_t unclear = 0;     // kUnclear
};

void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.locale << " " << ::testing::PrintToString(c.typed);
}

class UserBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(UserBandTest, ReadsTheLocalesDecimalsAndRefusesWhatIsUnclear) {
    const BandCase& c = GetParam();
    const UserBand band = ReadUserBand(c.typed, c.separators);
    EXPECT_EQ(band.outcome, c.outcome);
    EXPECT_EQ(band.text, c.file_form);
    EXPECT_EQ(band.unclear, c.unclear);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, UserBandTest,
    ::testing::Values(
        // German: "," and "." both mark decimals, but "." before three digits may group them.
        BandCase{"de", kGerman, u"403,5-470", Outcome::kBand, u"403.5-470"},
        BandCase{"de", kGerman, u"403.5-470", Outcome::kBand, u"403.5-470"},
        BandCase{"de", kGerman, u" 403,125-470,5 ", Outcome::kBand, u"403.125-470.5"},
        BandCase{"de", kGerman, u"403-473", Outcome::kBand, u"403-473"},
        BandCase{"de", kGerman, u"403.125-470", Outcome::kUnclear, u"", u'.'},
        BandCase{"de", kGerman, u"403-1.000", Outcome::kUnclear, u"", u'.'},
        BandCase{"de", kGerman, u"403.999-470", Outcome::kUnclear, u"", u'.'},
        BandCase{"de", kGerman, u"403,5,5-470", Outcome::kNotABand, u""},
        BandCase{"de", kGerman, u"470,5-403", Outcome::kNotABand, u""},
        BandCase{"de", kGerman, u"403,5", Outcome::kNotABand, u""},
        // English: "," groups thousands, parts values or is a decimal comma: never guessed at.
        BandCase{"en", kEnglish, u"403.125-470", Outcome::kBand, u"403.125-470"},
        BandCase{"en", kEnglish, u"403,5-470", Outcome::kUnclear, u"", u','},
        BandCase{"en", kEnglish, u"403,500-470", Outcome::kUnclear, u"", u','},
        BandCase{"en", kEnglish, u"403,470", Outcome::kUnclear, u"", u','},
        BandCase{"C", kNoGrouping, u"403,5-470", Outcome::kUnclear, u"", u','},
        // French groups with a space, which no band holds.
        BandCase{"fr", kFrench, u"403,5-470", Outcome::kBand, u"403.5-470"},
        BandCase{"fr", kFrench, u"403.125-470", Outcome::kBand, u"403.125-470"},
        BandCase{"fr", kFrench, u"1\u202F403-1\u202F470", Outcome::kNotABand, u""},
        BandCase{"de", kGerman, u"", Outcome::kNotABand, u""}));

} // namespace
} // namespace rze
