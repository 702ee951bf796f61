// The check of a plan against a licence, band edges and a raster; every finding expected here
// was worked out by hand.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/locale_fixture.h"
#include "common/silent_status.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/receiver_channels.h"
#include "licence/licence_check.h"
#include "licence/radio_choices.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace rze {
namespace {

struct Entry {
    Millihertz frequency;
    std::optional<Millihertz> bandwidth = std::nullopt;
    const char16_t* designator = u"";
};

Licence LicenceOf(std::initializer_list<Entry> entries) {
    Licence licence;
    for (const auto& e : entries) {
        LicensedFrequency entry;
        entry.frequency = e.frequency;
        entry.bandwidth = e.bandwidth;
        entry.designator = e.designator;
        EXPECT_TRUE(licence.Add(entry));
    }
    return licence;
}

// A table whose rows 1, 2, ... hold the texts.
MemoryCellStore Plan(std::initializer_list<const char16_t*> texts) {
    MemoryCellStore store;
    int row = kFirstChannelRow;
    for (const char16_t* text : texts) {
        SetRowText(store, row++, text);
    }
    return store;
}

std::vector<std::u16string> Lines(const PlanCheck& check) {
    std::vector<std::u16string> lines;
    for (const auto& finding : check.findings) {
        lines.push_back(FindingLine(finding));
    }
    return lines;
}

using Lines_ = std::vector<std::u16string>;

TEST(CheckPlan, OnTheLicenceWithinFiftyHertz) {
    // 461.025 against "461.0250"; both sides of 50 Hz; a neighbour 6.25 kHz away; Hz-exact
    // licence entries.
    const Licence licence = LicenceOf({{461'025'000'000},
                                       {462'475'000'000},
                                       {464'500'050'000},
                                       {464'550'051'000},
                                       {469'981'250'000},
                                       {465'000'000'000 - 50'000}});
    const auto store =
        Plan({u"461.025", u"462.5", u"464.5000", u"464.5500", u"469.9750", u"465.0000"});
    const PlanCheck check = CheckPlan(store, &licence, {});
    EXPECT_EQ(check.channels, 6);
    EXPECT_EQ(check.on_licence, 3);
    EXPECT_EQ(Lines(check),
              (Lines_{u"M2 462.5000: not on the licence (nearest 462.4750, 25.0 kHz away)",
                      u"M4 464.5500: not on the licence (nearest 464.550051, 0.051 kHz away)",
                      u"M5 469.9750: not on the licence (nearest 469.98125, 6.25 kHz away)"}));
    EXPECT_EQ(OnLicenceSummary(check), u"3 of 6 channels on the licence");
}

// The summary's English keeps "channels" after a count of one.
TEST(CheckPlan, OnLicenceSummaryOfOneChannel) {
    const Licence licence = LicenceOf({{461'025'000'000}});
    EXPECT_EQ(OnLicenceSummary(CheckPlan(Plan({u"461.025"}), &licence, {})),
              u"1 of 1 channels on the licence");
    EXPECT_EQ(OnLicenceSummary(CheckPlan(Plan({u"462.5"}), &licence, {})),
              u"0 of 1 channels on the licence");
}

TEST(CheckPlan, ChannelsAreNamedAsTheFileWritesThem) {
    const Licence licence = LicenceOf({{400'000'000'000}});
    // Up to 18 channels rows 1 to 9 are bank M and rows 10 to 18 bank L; gaps close up as
    // Save packs the table.
    MemoryCellStore few;
    SetRowText(few, 3, u"461.0250");
    SetRowText(few, 5, u"abc");
    SetRowText(few, 12, u"462.0000");
    const PlanCheck small = CheckPlan(few, &licence, {});
    ASSERT_EQ(small.findings.size(), 2u);
    EXPECT_EQ(FindingChannelText(small.findings[0]), u"M1 461.0250");
    EXPECT_EQ(small.findings[0].row, 3);
    EXPECT_EQ(FindingChannelText(small.findings[1]), u"M2 462.0000");
    EXPECT_EQ(small.findings[1].row, 12);

    MemoryCellStore many;
    for (int row = 1; row <= 19; ++row) {
        SetRowText(many, row, u"461.0250");
    }
    const PlanCheck full = CheckPlan(many, &licence, {});
    ASSERT_EQ(full.findings.size(), 19u);
    EXPECT_EQ(FindingChannelText(full.findings[0]), u"L1 461.0250");
    EXPECT_EQ(FindingChannelText(full.findings[9]), u"M1 461.0250");
    EXPECT_EQ(FindingChannelText(full.findings[18]), u"H1 461.0250");

    MemoryCellStore eighteen;
    for (int row = 1; row <= 18; ++row) {
        SetRowText(eighteen, row, u"461.0250");
    }
    // In the order of the file Save writes: bank L, from rows 10 to 18, first.
    const PlanCheck exchanged = CheckPlan(eighteen, &licence, {});
    EXPECT_EQ(FindingChannelText(exchanged.findings[0]), u"L1 461.0250");
    EXPECT_EQ(exchanged.findings[0].row, 10);
    EXPECT_EQ(FindingChannelText(exchanged.findings[17]), u"M9 461.0250");
    EXPECT_EQ(exchanged.findings[17].row, 9);
}

TEST(CheckPlan, LicensedBandwidthAgainstTheChannelWidth) {
    const Licence licence = LicenceOf({{461'025'000'000, 11'200'000, u"11K2F1D"},
                                       {462'475'000'000, 25'000'000, u"25K0F1D"},
                                       {464'500'000'000, 12'500'000},
                                       {464'500'040'000, 20'000'000, u"20K0F3E"},
                                       {469'975'000'000}});
    const auto store = Plan({u"461.0250", u"462.4750", u"464.5000", u"469.9750"});
    CheckOptions wide;
    wide.channel_width = 25'000'000;
    EXPECT_EQ(Lines(CheckPlan(store, &licence, wide)),
              (Lines_{u"M1 461.0250: licensed for 11.2 kHz (11K2F1D), narrower than the 25.0 kHz "
                      u"channel",
                      u"M3 464.5000: licensed for 20.0 kHz (20K0F3E), narrower than the 25.0 kHz "
                      u"channel"}));
    CheckOptions narrow;
    narrow.channel_width = 12'500'000;
    EXPECT_EQ(Lines(CheckPlan(store, &licence, narrow)),
              (Lines_{u"M1 461.0250: licensed for 11.2 kHz (11K2F1D), narrower than the 12.5 kHz "
                      u"channel"}));
    // Without a channel width the bandwidths say nothing.
    EXPECT_TRUE(CheckPlan(store, &licence, {}).findings.empty());
}

TEST(CheckPlan, BandEdgesBothIncluded) {
    CheckOptions options;
    options.band = Band{403'000'000'000, 473'000'000'000};
    const auto store = Plan({u"402.9999", u"403.0000", u"473.0000", u"473.0001"});
    const PlanCheck check = CheckPlan(store, nullptr, options);
    EXPECT_EQ(Lines(check), (Lines_{u"M1 402.9999: outside the band 403.0000 to 473.0000 MHz",
                                    u"M4 473.0001: outside the band 403.0000 to 473.0000 MHz"}));
    EXPECT_EQ(check.on_licence, 4); // no licence: every channel counts
}

// The check is the check of the file Save writes: every value as written, with four decimals.
// Their rounding is the row's own mark, not a finding.
TEST(CheckPlan, RasterFromZeroOnTheValueAsWritten) {
    CheckOptions options;
    options.raster = 6'250'000;
    const auto store = Plan({u"461.03125", u"461.0313", u"461.0250", u"461.0300", u"461.02500001"});
    EXPECT_EQ(Lines(CheckPlan(store, nullptr, options)),
              (Lines_{u"M1 461.0313: off the 6.25 kHz raster (nearest 461.03125, 0.05 kHz away)",
                      u"M2 461.0313: off the 6.25 kHz raster (nearest 461.03125, 0.05 kHz away)",
                      u"M4 461.0300: off the 6.25 kHz raster (nearest 461.03125, 1.25 kHz away)"}));
    EXPECT_EQ(Lines(CheckPlan(Plan({u"461.03125"}), nullptr, {})), Lines_{});
    options.raster = 12'500'000;
    EXPECT_EQ(Lines(CheckPlan(Plan({u"461.0250", u"461.03125"}), nullptr, options)),
              (Lines_{u"M2 461.0313: off the 12.5 kHz raster (nearest 461.0375, 6.2 kHz away)"}));
}

TEST(CheckPlan, TheWrittenValueMeetsTheLicence) {
    // 461.03125 is written as 461.0313, 50 Hz from the licensed 461.03125: on the licence.
    const Licence licence = LicenceOf({{461'031'250'000}});
    const PlanCheck check = CheckPlan(Plan({u"461.03125"}), &licence, {});
    EXPECT_EQ(check.on_licence, 1);
    EXPECT_EQ(Lines(check), Lines_{});
}

// For any plan and options, the editor's check finds what a check of the file its Save writes
// finds, line for line: gaps, a fifth decimal, rows Save drops, either bank order.
TEST(CheckPlan, FindsWhatTheCheckOfTheSavedFileFinds) {
    const Licence licence = LicenceOf({{461'025'000'000, 12'500'000, u"11K2F1D"},
                                       {462'550'000'000},
                                       {470'006'300'000},
                                       {464'000'000'000, 25'000'000}});
    CheckOptions every;
    every.band = Band{403'000'000'000, 470'000'000'000};
    every.raster = 6'250'000;
    every.channel_width = 25'000'000;
    std::vector<std::vector<std::u16string>> tables = {
        {u"461.025", u"", u"", u"", u"462.55", u"abc", u"470.00625", u"464", u"900"},
        {u"", u"470.00625", u"462 5", u"461.03125"},
        std::vector<std::u16string>(19, u"462.55"),
        std::vector<std::u16string>(27, u"470.00625"),
    };
    tables[2][4] = u"461.025";
    tables[3][20] = u"abc";
    testing::TempFolder dir;
    const std::u16string saved = testing::U16(dir / "saved.cfg");
    for (const auto& texts : tables) {
        SCOPED_TRACE(texts.size());
        MemoryCellStore table;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SetRowText(table, kFirstChannelRow + static_cast<int>(i), texts[i]);
        }
        MemoryCellStore written = table;
        testing::SilentStatus status;
        SaveFrequencyList(written, saved, status);
        const ReceiverChannels file = ReadReceiverChannels(saved);
        for (const Licence* list : {static_cast<const Licence*>(nullptr), &licence}) {
            for (const CheckOptions& options : {CheckOptions{}, every}) {
                const PlanCheck editor = CheckPlan(table, list, options);
                const PlanCheck tool = CheckChannels(file, list, options);
                EXPECT_EQ(Lines(editor), Lines(tool));
                EXPECT_EQ(editor.channels, tool.channels);
                EXPECT_EQ(editor.on_licence, tool.on_licence);
                // Each finding marks the row the channel is written from.
                for (const Finding& finding : editor.findings) {
                    EXPECT_EQ(u" " + FormatFixedWith(RowFreq(table, finding.row), 4, u'.'),
                              FindingChannelText(finding).substr(2))
                        << ToUtf8(FindingChannelText(finding));
                }
            }
        }
    }
}

// The channels of a file: L2 holds 461.03125, which four decimals cannot hold, L5 462.55, and
// L3 and L4 are unused.
ReceiverChannels FileChannels() {
    ReceiverChannels channels;
    channels[0] = 461.025L;
    channels[1] = 461.03125L;
    channels[4] = 462.55L;
    return channels;
}

// Named as the file names them, and judged on the value the file holds: 461.03125 lies on the
// 6.25 kHz raster, within a band that ends there and 50 Hz from a licensed 461.0312, where the
// 461.0313 the editor writes would be none of these.
TEST(CheckChannels, NamedAsTheFileAndJudgedOnItsValue) {
    const Licence licence = LicenceOf({{461'025'000'000}, {461'031'200'000}});
    CheckOptions options;
    options.raster = 6'250'000;
    options.band = Band{403'000'000'000, 461'031'250'000};
    const PlanCheck check = CheckChannels(FileChannels(), &licence, options);
    EXPECT_EQ(Lines(check),
              (Lines_{u"L2 461.03125: written as 461.0313 by the editor",
                      u"L5 462.5500: not on the licence (nearest 461.0312, 1518.8 kHz away)",
                      u"L5 462.5500: outside the band 403.0000 to 461.03125 MHz"}));
    EXPECT_EQ(check.channels, 3);
    EXPECT_EQ(check.on_licence, 2);
    ASSERT_EQ(check.findings.size(), 3U);
    EXPECT_EQ(check.findings[1].row, 5); // the row the reader puts L5 in

    // More decimals than a millihertz: still a value four decimals cannot hold.
    ReceiverChannels fine;
    fine[18] = 461.0250000001L;
    EXPECT_EQ(Lines(CheckChannels(fine, nullptr, {})),
              (Lines_{u"H1 461.0250000001: written as 461.0250 by the editor"}));
}

// The editor says the findings in the locale's form, as its table shows the values; rze says
// them in the file's form in every locale. Both run here with "," as the decimal separator.
struct SaidCase {
    const char* name;
    NumberForm form;
    Lines_ lines;
};

void PrintTo(const SaidCase& c, std::ostream* out) {
    *out << c.name;
}

class FindingsSaid : public ::testing::TestWithParam<SaidCase> {
private:
    testing::ScopedNumberSeparators separators_{testing::kComma};
};

TEST_P(FindingsSaid, InTheFormAskedFor) {
    const Licence licence = LicenceOf({{461'031'200'000, 11'200'000, u"11K2F1D"}});
    CheckOptions options;
    options.raster = 12'500'000;
    options.band = Band{403'500'000'000, 461'031'250'000};
    options.channel_width = 12'500'000;
    std::vector<std::u16string> lines;
    for (const Finding& finding :
         CheckChannels(FileChannels(), &licence, options, GetParam().form).findings) {
        lines.push_back(FindingLine(finding, GetParam().form));
    }
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FindingsSaid,
    ::testing::Values(
        SaidCase{"File",
                 NumberForm::kFile,
                 {u"L1 461.0250: not on the licence (nearest 461.0312, 6.2 kHz away)",
                  u"L2 461.03125: written as 461.0313 by the editor",
                  u"L2 461.03125: licensed for 11.2 kHz (11K2F1D), narrower than the 12.5 kHz "
                  u"channel",
                  u"L2 461.03125: off the 12.5 kHz raster (nearest 461.0250, 6.25 kHz away)",
                  u"L5 462.5500: not on the licence (nearest 461.0312, 1518.8 kHz away)",
                  u"L5 462.5500: outside the band 403.5000 to 461.03125 MHz"}},
        SaidCase{"Locale",
                 NumberForm::kLocale,
                 {u"L1 461,0250: not on the licence (nearest 461,0312, 6,2 kHz away)",
                  u"L2 461,03125: written as 461,0313 by the editor",
                  u"L2 461,03125: licensed for 11,2 kHz (11K2F1D), narrower than the 12,5 kHz "
                  u"channel",
                  u"L2 461,03125: off the 12,5 kHz raster (nearest 461,0250, 6,25 kHz away)",
                  u"L5 462,5500: not on the licence (nearest 461,0312, 1518,8 kHz away)",
                  u"L5 462,5500: outside the band 403,5000 to 461,03125 MHz"}}),
    [](const ::testing::TestParamInfo<SaidCase>& info) { return std::string(info.param.name); });

TEST(CheckOptions, ParsedFromTheUsersText) {
    EXPECT_EQ(ParseKilohertz(u"12.5"), 12'500'000);
    EXPECT_EQ(ParseKilohertz(u"6.25"), 6'250'000);
    EXPECT_FALSE(ParseKilohertz(u"0").has_value());
    EXPECT_FALSE(ParseKilohertz(u"12.5 kHz").has_value());
    EXPECT_FALSE(ParseKilohertz(u"x").has_value());
    const auto band = ParseBand(u"403-473");
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->low, 403'000'000'000);
    EXPECT_EQ(band->high, 473'000'000'000);
    EXPECT_FALSE(ParseBand(u"473-403").has_value());
    EXPECT_FALSE(ParseBand(u"403").has_value());
    EXPECT_FALSE(ParseBand(u"403-").has_value());
}

// The choices the editor offers and rze accepts are values the check reads, in rising order.
TEST(CheckOptions, RadioChoicesAreReadableInRisingOrder) {
    for (const auto& choices : {std::span<const std::u16string_view>(kRasterChoices),
                                std::span<const std::u16string_view>(kChannelWidthChoices)}) {
        Millihertz previous = 0;
        for (const std::u16string_view choice : choices) {
            const auto value = ParseKilohertz(choice);
            ASSERT_TRUE(value.has_value()) << ToUtf8(choice);
            EXPECT_GT(*value, previous) << ToUtf8(choice);
            previous = *value;
        }
    }
}

// A value too high to be held exactly is refused, not held as another value.
TEST(CheckOptions, ValuesTooHighToHoldAreRefused) {
    const auto highest = ParseBand(u"403-999999999.999999999");
    ASSERT_TRUE(highest.has_value());
    EXPECT_EQ(highest->high, kHighestMillihertz - 1);
    EXPECT_FALSE(ParseBand(u"403-1000000000").has_value());
    EXPECT_FALSE(ParseBand(u"461025000000-461025000001").has_value());
}

} // namespace
} // namespace rze
