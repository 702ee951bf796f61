// Numbers, units and emission designators of licence lists, against values worked out by hand.
#include "licence/licence_number.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace rze {
namespace {

// A nullopt bandwidth marks a designator that must be refused.
struct DesignatorCase {
    const char16_t* designator;
    std::optional<Millihertz> bandwidth;
};

// The cases show three digits with a unit letter H, K, M or G standing as the decimal point.
// "11K2" gives 11.2 kHz, which is 11'200'000 mHz, and "100H" gives 100'000 mHz. A leading letter,
// a missing or doubled letter, an unknown or lowercase letter, or fewer than four characters give
// nullopt.
TEST(DesignatorBandwidth, FirstFourCharactersGiveTheBandwidth) {
    const DesignatorCase cases[] = {
        {u"11K2F1D", 11'200'000},     {u"20K0F3E", 20'000'000},   {u"6K25F1D", 6'250'000},
        {u"12K5", 12'500'000},        {u"100HA1A", 100'000},      {u"1M25G1D", 1'250'000'000},
        {u"2G50", 2'500'000'000'000}, {u"16K0", 16'000'000},      {u"K112F1D", std::nullopt},
        {u"11K", std::nullopt},       {u"1122F1D", std::nullopt}, {u"11KKF1D", std::nullopt},
        {u"11X2F1D", std::nullopt},   {u"", std::nullopt},        {u"11k2F1D", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesignatorBandwidth(c.designator), c.bandwidth) << std::string(
            c.designator, c.designator + std::char_traits<char16_t>::length(c.designator));
    }
}

// column_unit is the unit a column's name gives, kNone when it gives none.
struct FrequencyCase {
    const char16_t* text;
    FrequencyUnit column_unit;
    std::optional<Millihertz> frequency;
};

// The unit the text names wins, then the column's, then the rule for numbers without one.
Millihertz Read(const FrequencyCase& c) {
    // The parse is dereferenced unchecked, so every case must be a number. Passing false refuses a
    // decimal comma, as the test of "461,025" below shows.
    const auto number = ParseLicenceNumber(c.text, false);
    const FrequencyUnit unit = number->unit != FrequencyUnit::kNone ? number->unit : c.column_unit;
    return unit != FrequencyUnit::kNone ? ToMillihertz(*number, unit)
                                        : FrequencyWithoutUnit(*number);
}

// Without any unit, 100000 reads as MHz (1e14 mHz) while 100000.5 lies above it and reads as Hz
// (100'000'500 mHz). A unit in the text wins over the column's, so "461025 kHz" in an Hz column is
// still kHz. 0.0000005 MHz is half a millihertz and rounds up to 461'025'000'001. 46103125000 MHz
// is about 4.6e16 Hz, so it is held as the highest.
TEST(LicenceNumber, FrequenciesInEveryUnit) {
    const FrequencyCase cases[] = {
        {u"461.025", FrequencyUnit::kNone, 461'025'000'000},
        {u"461.0250", FrequencyUnit::kNone, 461'025'000'000},
        {u"461025000", FrequencyUnit::kNone, 461'025'000'000},
        {u" 461.03125 ", FrequencyUnit::kNone, 461'031'250'000},
        {u"100000", FrequencyUnit::kNone, 100'000'000'000'000}, // not above: MHz
        {u"100000.5", FrequencyUnit::kNone, 100'000'500},       // above: Hz
        {u"461025", FrequencyUnit::kKilohertz, 461'025'000'000},
        {u"461025000", FrequencyUnit::kHertz, 461'025'000'000},
        {u"461.025", FrequencyUnit::kHertz, 461'025},
        {u"461025 kHz", FrequencyUnit::kHertz, 461'025'000'000},
        {u"461.025MHz", FrequencyUnit::kNone, 461'025'000'000},
        {u"464500050 Hz", FrequencyUnit::kMegahertz, 464'500'050'000},
        {u"461.0250000004", FrequencyUnit::kNone, 461'025'000'000}, // below a millihertz
        {u"461.0250000005", FrequencyUnit::kNone, 461'025'000'001}, // half up
        {u".5", FrequencyUnit::kNone, 500'000'000},
        // Beyond a petahertz every value is held as the highest.
        {u"999999999999", FrequencyUnit::kMegahertz, kHighestMillihertz},
        {u"999999999999", FrequencyUnit::kHertz, 999'999'999'999'000},
        {u"46103125000", FrequencyUnit::kMegahertz, kHighestMillihertz},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c), *c.frequency);
    }
}

// Twelve digits parse in the test above but thirteen do not here; a sign, an inner space, trailing
// text, GHz or a lone point are refused too.
TEST(LicenceNumber, TextsThatAreNotNumbers) {
    for (const char16_t* text : {u"", u"  ", u"abc", u"461.025 MHz x", u"4 61", u"-461.025",
                                 u"461.025 GHz", u".", u"1234567890123"}) {
        EXPECT_FALSE(ParseLicenceNumber(text, false).has_value());
    }
    EXPECT_FALSE(ParseLicenceNumber(u"461,025", false).has_value());
    // With true, the comma is read as the decimal separator.
    EXPECT_EQ(ToMillihertz(*ParseLicenceNumber(u"461,025", true), FrequencyUnit::kMegahertz),
              461'025'000'000);
}

// These cases show values below 1000 read as kHz (999 gives 999'000'000 mHz) and 1000 upward read
// as Hz (12500 gives 12.5 kHz).
TEST(LicenceNumber, BandwidthsWithoutUnit) {
    EXPECT_EQ(BandwidthWithoutUnit(*ParseLicenceNumber(u"12.5", false)), 12'500'000);
    EXPECT_EQ(BandwidthWithoutUnit(*ParseLicenceNumber(u"12500", false)), 12'500'000);
    EXPECT_EQ(BandwidthWithoutUnit(*ParseLicenceNumber(u"1000", false)), 1'000'000);
    EXPECT_EQ(BandwidthWithoutUnit(*ParseLicenceNumber(u"999", false)), 999'000'000);
}

// The unit is found in any case, inside parentheses or after an underscore.
TEST(LicenceNumber, UnitsNamedInColumnNames) {
    EXPECT_EQ(UnitNamedIn(u"Frequency (Hz)"), FrequencyUnit::kHertz);
    EXPECT_EQ(UnitNamedIn(u"freq_mhz"), FrequencyUnit::kMegahertz);
    EXPECT_EQ(UnitNamedIn(u"Channel Width (kHz)"), FrequencyUnit::kKilohertz);
    EXPECT_EQ(UnitNamedIn(u"FREQUENCY"), FrequencyUnit::kNone);
}

// The decimal count is a least number, not a fixed one. 461.03125 keeps five, 51'000 mHz in kHz
// keeps three as 0.051, and 6.25 kHz keeps two.
TEST(FormatMillihertz, KeepsTheDecimalsTheValueNeeds) {
    EXPECT_EQ(FormatMillihertz(461'025'000'000, kMillihertzPerMegahertz, 4), u"461.0250");
    EXPECT_EQ(FormatMillihertz(461'031'250'000, kMillihertzPerMegahertz, 4), u"461.03125");
    EXPECT_EQ(FormatMillihertz(464'550'051'000, kMillihertzPerMegahertz, 4), u"464.550051");
    EXPECT_EQ(FormatMillihertz(25'000'000, kMillihertzPerKilohertz, 1), u"25.0");
    EXPECT_EQ(FormatMillihertz(51'000, kMillihertzPerKilohertz, 1), u"0.051");
    EXPECT_EQ(FormatMillihertz(6'250'000, kMillihertzPerKilohertz, 1), u"6.25");
}

} // namespace
} // namespace rze
