#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/gap_plans.h"
#include "common/table_rows.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "exchange/status_sink.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::FillRows;
using testing::TempFolder;
using testing::U16;

// What the editor compares a file with must be what Save would write: the table packed, banks
// chosen by the number of valid rows. Checked against the file Save writes for tables of each
// bank order, with gaps and texts the writer rewrites or drops.
TEST(ChannelsAsSaved, AreTheChannelsOfTheSavedFile) {
    const std::vector<std::vector<std::u16string>> tables = {
        {},
        {u"", u"461.025", u"abc", u" 462.5 MHz", u"900", u"463"},
        std::vector<std::u16string>(19, u"461.5"),
        std::vector<std::u16string>(27, u"470.12345"),
    };
    TempFolder dir;
    for (const auto& texts : tables) {
        SCOPED_TRACE(texts.size());
        MemoryCellStore table;
        FillRows(table, texts);
        const ReceiverChannels expected = ChannelsAsSaved(table);
        EXPECT_EQ(RowText(table, 2), texts.size() > 1 ? texts[1] : u""); // left as it was

        NullStatusSink status;
        SaveFrequencyList(table, U16(dir / "plan.cfg"), status);
        EXPECT_EQ(ReadReceiverChannels(U16(dir / "plan.cfg")), expected);
    }
}

// The rows that feed each saved channel: found by changing one row at a time and seeing which
// channel of the saved plan changes.
TEST(RowsOfSavedChannels, FollowPackAndTheBankOrder) {
    const std::vector<std::vector<std::u16string>> tables = {
        {u"461", u"", u"abc", u"462", u"463"},
        std::vector<std::u16string>(19, u"461.5"),
        {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",   u"",
         u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"470"},
    };
    for (const auto& texts : tables) {
        SCOPED_TRACE(texts.size());
        MemoryCellStore table;
        FillRows(table, texts);
        const auto rows = RowsOfSavedChannels(table);
        const ReceiverChannels saved = ChannelsAsSaved(table);
        for (int i = 0; i < kChannelCount; ++i) {
            const int row = rows[static_cast<std::size_t>(i)];
            if (!saved[static_cast<std::size_t>(i)]) {
                continue;
            }
            ASSERT_NE(row, 0) << i;
            MemoryCellStore changed = table;
            SetRowText(changed, row, u"799");
            const auto differences = CompareChannels(saved, ChannelsAsSaved(changed));
            ASSERT_EQ(differences.size(), 1U) << i;
            EXPECT_EQ(differences[0].index, i);
        }
    }
}

// Each frequency as the file holds it, at least four decimals: the comparison never adds a
// digit that neither file holds.
TEST(DescribeDifference, WritesEachFrequencyAsItsFileHoldsIt) {
    struct Case {
        ChannelDifference difference;
        const char* text;
    };
    const Case cases[] = {
        {{11, 462.5L, 462.525L}, "M3: 462.5000 -> 462.5250"},
        {{18, std::nullopt, 463.0L}, "H1: (none) -> 463.0000"},
        {{8, 464.55L, std::nullopt}, "L9: 464.5500 -> (none)"},
        {{26, 470.0L, 470.00001L}, "H9: 470.0000 -> 470.00001"},
        {{12, 462.5562L, 462.55625L}, "M4: 462.5562 -> 462.55625"},
        {{0, 461.025L, 461.0250000000001L}, "L1: 461.0250 -> 461.0250000000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(DescribeDifference(c.difference)), c.text);
    }
}

std::string Joined(const std::array<std::u16string, kChannelCount>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += ToUtf8(line) + "\r\n";
    }
    return text;
}

// A file with gaps is written back under its own names, byte for byte, straight from its
// channels and through a CSV table; a channel without a frequency gets the unused channel's line.
TEST(ChannelList, WritesEachChannelUnderItsOwnName) {
    TempFolder dir;
    NullStatusSink status;
    for (const auto& plan : testing::GapPlans()) {
        SCOPED_TRACE(plan.label);
        const std::string bytes = testing::PlanFileText(plan.channels);
        testing::WriteBytes(dir / "plan.cfg", bytes);
        const ReceiverChannels channels = ReadReceiverChannels(U16(dir / "plan.cfg"));
        EXPECT_EQ(Joined(ChannelListLines(channels)), bytes);

        WritePlanCsv(channels, U16(dir / "plan.csv"));
        SaveChannelList(ReadPlanCsv(U16(dir / "plan.csv")), U16(dir / "again.cfg"), status);
        EXPECT_EQ(testing::ReadBytes(dir / "again.cfg"), bytes);
    }
    // Nothing named: the 27 lines Save writes for an empty table.
    EXPECT_EQ(ChannelListLines({}), FrequencyListLines(MemoryCellStore()));
}

} // namespace
} // namespace rze
