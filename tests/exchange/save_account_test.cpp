// The one account of what Save writes: what it says must be what the bytes hold.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/gap_plans.h"
#include "common/table_rows.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "exchange/status_sink.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::FillRows;
using testing::TempFolder;
using testing::U16;

// Opens the file as the editor does and gives the account of saving it at once.
SaveAccount AccountOfOpened(const std::string& bytes) {
    TempFolder dir;
    testing::WriteBytes(dir / "plan.cfg", bytes);
    MemoryCellStore table;
    NullStatusSink status;
    FrequencyListRead found;
    OpenFrequencyList(table, U16(dir / "plan.cfg"), status, found);
    return AccountOfSave(table, &found.reading);
}

struct FileCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> notes;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

class FileNotesTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileNotesTest, SayEverythingSaveWritesOtherwiseThanTheFile) {
    EXPECT_EQ(SaveAccountNotes(AccountOfOpened(GetParam().bytes)), GetParam().notes);
}

const FileCase kFiles[] = {
    {"GapsAreClosedUp",
     "L1:461.0250,A\r\nL5:462.5500,A\r\nM3:464.0000,A\r\n",
     {u"L1 461.0250 will be written as M2.", u"L5 462.5500 will be written as M3.",
      u"M3 464.0000 will be written as M1."}},
    {"AFifthDecimalIsRounded",
     "M1:470.00625,A\r\n",
     {u"M1 470.00625 will be written as 470.0063: the frequency list file keeps four "
      u"decimals."}},
    {"RenamedAndRounded",
     "L1:470.00625,A\r\n",
     {u"L1 470.00625 will be written as M1 470.0063: the frequency list file keeps four "
      u"decimals."}},
    {"AChannelSetTwice",
     "M1:461.0250,A\r\nM1:462.1250,A\r\n",
     {u"M1 is set twice in the file: line 2's 462.1250 replaced line 1's 461.0250."}},
    {"AChannelSetThreeTimes",
     "M1:461.0250,A\r\nM2:463.0000,A\r\nM1:462.0000,A\r\nM1:462.1250,A\r\n",
     {u"M1 is set 3 times in the file: line 4's 462.1250 replaced the others, line 1's "
      u"461.0250 first."}},
    {"LinesEndedByACarriageReturnAlone",
     "M1:461.0250,A\rM2:462.0000,A\rM3:463.0000,A\r",
     {u"Line 1 of the file holds lines that end in a carriage return alone: they were read as "
      u"one line, and only its first channel was set."}},
    {"CommentsPlaceholdersAndLineFeedsAloneSayNothing",
     ";site A\nM1:461.0250,A\nM3:461.0000,U\n\nM2:462.0000,A\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Files, FileNotesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A file the writer wrote reads back under the same names with the same values: nothing to say.
TEST(SaveAccount, TheWritersOwnFilesSayNothing) {
    for (const int valid_rows : {0, 15, 18, 19, 27}) {
        SCOPED_TRACE(valid_rows);
        MemoryCellStore table;
        for (int row = kFirstChannelRow; row <= valid_rows; ++row) {
            SetRowText(table, row, FormatFixed(400.0L + row, 4));
        }
        std::string bytes;
        for (const std::u16string& line : FrequencyListLines(table)) {
            bytes += ToUtf8(line) + "\r\n";
        }
        EXPECT_EQ(SaveAccountNotes(AccountOfOpened(bytes)), std::vector<std::u16string>{});
    }
}

// Rows no file gave: each is named by its row and its text, with the channel it becomes.
TEST(SaveAccount, RowsTheTableShowsOtherwiseAreNamedWithTheirChannel) {
    MemoryCellStore table;
    FillRows(table, {u"abc", u"462 5", u"470.00625", u"900", u"461.025"});
    EXPECT_EQ(
        SaveAccountNotes(AccountOfSave(table, nullptr)),
        (std::vector<std::u16string>{
            u"Row 1, \"abc\", is left out: not a number.",
            u"Row 2, \"462 5\", will be written as M1 462.0000: 462 5 reads as 462 here: write "
            u"one number, with \".\" before its decimals.",
            u"Row 3, \"470.00625\", will be written as M2 470.0063: the frequency list "
            u"file keeps four decimals.",
            u"Row 4, \"900\", is left out: outside 100 to 800 MHz, a channel's range.",
        }));
}

// Each row's channel is the one under which the saved file holds that row's frequency; a row
// that Save leaves out has none, and no two rows share one.
TEST(SaveAccount, EachRowIsWrittenAsItsChannel) {
    std::vector<std::u16string> full(27, u"462");
    full[26] = u"abc"; // Pack never examines row 27: it stays, and Save writes a placeholder
    const std::vector<std::vector<std::u16string>> tables = {
        {u"461", u"", u"abc", u"462", u"463"},
        std::vector<std::u16string>(18, u"461.5"),
        std::vector<std::u16string>(19, u"461.5"),
        std::vector<std::u16string>(27, u"470"),
        full,
        {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",   u"",
         u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"470"},
        {},
    };
    for (const auto& texts : tables) {
        SCOPED_TRACE(texts.size());
        MemoryCellStore table;
        FillRows(table, texts);
        const SaveAccount account = AccountOfSave(table, nullptr);
        const ReceiverChannels saved = ChannelsAsSaved(table);
        EXPECT_EQ(account.written, saved);
        std::vector<int> seen;
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            const RowAccount& entry = account.rows[static_cast<std::size_t>(row - 1)];
            const long double value = RowFreq(table, row);
            if (!IsValidFreq(value)) {
                EXPECT_EQ(entry.channel, 0) << row;
                continue;
            }
            ASSERT_NE(entry.channel, 0) << row;
            const auto& written = saved[static_cast<std::size_t>(entry.channel - 1)];
            ASSERT_TRUE(written.has_value()) << entry.channel;
            EXPECT_EQ(FormatFixedWith(*written, 4, u'.'), FormatFixedWith(value, 4, u'.'));
            EXPECT_EQ(entry.written, FormatFixedWith(value, 4, u'.'));
            EXPECT_EQ(account.row_of_channel[static_cast<std::size_t>(entry.channel - 1)], row);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.channel), 0) << entry.channel;
            seen.push_back(entry.channel);
        }
        EXPECT_EQ(seen.size(),
                  static_cast<std::size_t>(std::count_if(
                      saved.begin(), saved.end(), [](const auto& v) { return v.has_value(); })));
    }
    // The bank order by the count of valid rows: up to 18 start at M1, more at L1.
    MemoryCellStore table;
    FillRows(table, std::vector<std::u16string>(18, u"461.5"));
    EXPECT_EQ(AccountOfSave(table, nullptr).rows[0].channel, ChannelRow(u"M1"));
    EXPECT_EQ(AccountOfSave(table, nullptr).rows[9].channel, ChannelRow(u"L1"));
    SetRowText(table, 19, u"461.5");
    EXPECT_EQ(AccountOfSave(table, nullptr).rows[0].channel, ChannelRow(u"L1"));
    EXPECT_EQ(AccountOfSave(table, nullptr).rows[18].channel, ChannelRow(u"H1"));
}

// Open and Save close up the gaps and choose the banks by the number of channels: the runs of
// channels they move are named, and the saved file holds each frequency under its new name.
TEST(SaveAccount, RenameRunsSayWhereEachFrequencyIsWritten) {
    const std::map<std::string, std::vector<std::u16string>> expected = {
        {"OnlyBankM", {u"M4 would be written as M3"}},
        {"LowBanksAndH1", {u"L1-L3 would be written as M3-M5", u"H1 would be written as M6"}},
        {"L3AndL4Unused",
         {u"L5-L9 would be written as L3-L7", u"M1-M2 would be written as L8-L9",
          u"M3-M9 would be written as M1-M7", u"H1-H2 would be written as M8-M9",
          u"H3-H4 would be written as H1-H2"}},
        {"AllChannels", {}},
    };
    for (const auto& plan : testing::GapPlans()) {
        SCOPED_TRACE(plan.label);
        const SaveAccount account = AccountOfOpened(testing::PlanFileText(plan.channels));
        std::vector<std::u16string> runs;
        for (const RenameRun& run : RenameRunsOf(account)) {
            runs.push_back(RenameIfSavedText(run));
        }
        EXPECT_EQ(runs, expected.at(plan.label));

        ASSERT_TRUE(account.file.has_value());
        ReceiverChannels moved = account.file->channels;
        for (const RenameRun& run : RenameRunsOf(account)) {
            for (int from = run.from_first; from <= run.from_last; ++from) {
                moved[static_cast<std::size_t>(from - 1)].reset();
            }
        }
        for (const RenameRun& run : RenameRunsOf(account)) {
            for (int i = 0; i <= run.from_last - run.from_first; ++i) {
                moved[static_cast<std::size_t>(run.to_first + i - 1)] =
                    account.file->channels[static_cast<std::size_t>(run.from_first + i - 1)];
            }
        }
        EXPECT_EQ(moved, account.written);
    }
}

TEST(SaveAccount, SaveNamesItsRenamesInRuns) {
    const SaveAccount account = AccountOfOpened(
        testing::PlanFileText(testing::ChannelsNamed({"L1", "L2", "L3", "M1", "M2", "H1"})));
    EXPECT_EQ(RenamedBySaveText(account),
              u"L1-L3 are now written as M3-M5; H1 is now written as M6");
    EXPECT_EQ(RenamedBySaveText(AccountOfSave(MemoryCellStore(), nullptr)), u"");
}

// A frequency the file holds twice is matched under its own name first: only the channel
// that really moves is named.
TEST(SaveAccount, AFrequencyHeldTwiceIsNotRenamedWhereItStays) {
    const SaveAccount account =
        AccountOfOpened("M1:461.0250,A\r\nM2:462.0000,A\r\nM4:461.0250,A\r\n");
    EXPECT_EQ(SaveAccountNotes(account),
              std::vector<std::u16string>{u"M4 461.0250 will be written as M3."});
}

} // namespace
} // namespace rze
