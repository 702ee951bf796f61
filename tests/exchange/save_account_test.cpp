// The one account of what Save writes: what it says must be what the bytes hold.
#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/gap_plans.h"
#include "common/opened_account.h"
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

using testing::AccountOfOpened;
using testing::FillRows;
using testing::TempFolder;
using testing::U16;

// One parameter of FileNotesTest: the bytes of a file and the notes, in order, that the account of
// opening it must give; the name labels the test and its failure output.
struct FileCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> notes;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing
// parameter, so only the name is printed, not the bytes with their control characters.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

// Parameterized over FileCase: each entry of kFiles runs as its own test under its own name.
class FileNotesTest : public ::testing::TestWithParam<FileCase> {};

// An empty notes list means Save would write back exactly what the file holds; notes are compared
// in order, so their order is part of what the account promises.
TEST_P(FileNotesTest, SayEverythingSaveWritesOtherwiseThanTheFile) {
    EXPECT_EQ(SaveAccountNotes(AccountOfOpened(GetParam().bytes)), GetParam().notes);
}

// The notes follow the renames the bytes imply: in "GapsAreClosedUp" the file sets three channels,
// few enough that the written order starts at M, so M3 comes first and becomes M1, then L1 becomes
// M2 and L5 becomes M3. "TheFirstFiveOfAKindThenHowManyMore" has seven comment lines: five are
// named and the other two are counted.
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
    // Each channel of the file is matched once: the same value on two channels is two renames.
    {"TheSameValueOnTwoChannelsIsTwoRenames",
     "L1:461.0250,A\r\nL3:461.0250,A\r\n",
     {u"L1 461.0250 will be written as M1.", u"L3 461.0250 will be written as M2."}},
    // A written channel whose own name holds its value keeps it, though another comes first.
    {"TheSameValueKeepsItsOwnName",
     "M2:461.0250,A\r\nH5:461.0250,A\r\n",
     {u"H5 461.0250 will be written as M1."}},
    {"PlaceholdersAndLineFeedsAloneSayNothing",
     "M1:461.0250,A\nM3:461.0000,U\n\nM2:462.0000,A\n",
     {}},
    {"EveryRunOfLinesEndedByACarriageReturnAloneByItsLine",
     "M1:461.0250,A\rM2:462.0000,A\r\nM3:463.0000,A\r\nM4:464.0000,A\rM5:465.0000,A\r\n",
     {u"M3 463.0000 will be written as M2.", u"M4 464.0000 will be written as M3.",
      u"Line 1 of the file holds lines that end in a carriage return alone: they were read as "
      u"one line, and only its first channel was set.",
      u"Line 3 of the file holds lines that end in a carriage return alone: they were read as "
      u"one line, and only its first channel was set."}},
    {"LinesPassedOverAreNamedByTheirLine",
     ";site A\r\nM1:461.0250,A\r\nM2:462.0000,X\r\nH10:462.1250,A\r\nM3:850.0000,A\r\n"
     "M0:462.5500,A\r\nm2:463.0000,A\r\n",
     {u"L2 463.0000 will be written as M2.", u"L9 462.5500 will be written as M3.",
      u"line 1 \";site A\" is a comment: Save does not write it again",
      u"line 3 \"M2:462.0000,X\" does not set M2, its flag is not \"A\": Save does not write it "
      u"again",
      u"line 4 \"H10:462.1250,A\" names no channel: Save does not write it again",
      u"line 5 \"M3:850.0000,A\" does not set M3, its frequency is outside 100 to 800 MHz: Save "
      u"does not write it again",
      u"line 6 \"M0:462.5500,A\" is read as L9: Save does not write its name again",
      u"line 7 \"m2:463.0000,A\" is read as L2: Save does not write its name again"}},
    {"TheFirstFiveOfAKindThenHowManyMore",
     ";1\n;2\n;3\n;4\n;5\n;6\n;7\nM1:461.0250,A\n",
     {u"line 1 \";1\" is a comment: Save does not write it again",
      u"line 2 \";2\" is a comment: Save does not write it again",
      u"line 3 \";3\" is a comment: Save does not write it again",
      u"line 4 \";4\" is a comment: Save does not write it again",
      u"line 5 \";5\" is a comment: Save does not write it again",
      u"and 2 more lines of this kind"}},
};

// The name generator turns each case's name into the test's suffix; GoogleTest needs these to be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, FileNotesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A read that stops before the end of the file: the error names why, and the account names
// the channels the lines after the stop set, which the read never took.
TEST(SaveAccount, AReadStoppedEarlyNamesWhatItNeverReached) {
    // The bytes of a file whose read stops early, the message of the Error it throws, the line
    // where it stops, and the last note the account must give.
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string error;
        std::int64_t line;
        std::vector<std::u16string> notes;
    } const cases[] = {
        {"a field that is not a number",
         "M1:461.0250,A\r\nM2:4x\r\nM3:462.1250,A\r\nM4:463.0000,A\r\nM3:462.2500,A\r\n",
         u"'4x' is not a valid floating point value",
         2,
         {u"The read stopped at line 2: M3 462.2500 and M4 463.0000, which the file sets from "
          u"there on, were not read, and Save does not write them."}},
        {"a byte 26 with lines after it",
         "M1:461.0250,A\r\nM2:462.0000,A\r\n\x1A\r\n\r\nM3:463.0000,A\r\n;end\r\n",
         u"A byte 26 ends the file before this line: 2 lines from here on were not read.",
         3,
         {u"The read stopped at line 3: M3 463.0000, which the file sets from there on, was not "
          u"read, and Save does not write it."}},
        {"a NUL on the last line",
         std::string("M1:461.0250,A\r\nM2:462.0\0,A\r\n", 29),
         u"The line holds a NUL byte, which a frequency list file never holds: the read stops "
         u"there.",
         2,
         {u"The read stopped at line 2: what the file holds from there on was not read, and "
          u"Save does not write it."}},
        {"UTF-16 with a byte-order mark",
         std::string("\xFF\xFEM\0"
                     "1\0:\0"
                     "4\0"
                     "6\0"
                     "1\0\r\0\n\0",
                     18),
         u"The file is written in UTF-16, two bytes per character, where a frequency list file "
         u"has one: save it as plain text (ANSI) and open it again.",
         1,
         {u"The read stopped at line 1: what the file holds from there on was not read, and "
          u"Save does not write it."}},
        {"UTF-16 without a byte-order mark",
         std::string("M\0"
                     "1\0:\0"
                     "4\0"
                     "6\0"
                     "1\0\r\0\n\0",
                     16),
         u"The file is written in UTF-16, two bytes per character, where a frequency list file "
         u"has one: save it as plain text (ANSI) and open it again.",
         1,
         {u"The read stopped at line 1: what the file holds from there on was not read, and "
          u"Save does not write it."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so no file from an earlier case is read.
        TempFolder dir;
        testing::WriteBytes(dir / "plan.cfg", c.bytes);
        MemoryCellStore table;
        NullStatusSink status;
        // Passed in and read after the catch: the test relies on Open filling it before it throws.
        FrequencyListRead found;
        try {
            OpenFrequencyList(table, U16(dir / "plan.cfg"), status, found);
            // Every case must stop early; a read that reaches the end fails the case.
            ADD_FAILURE() << "read to its end";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), c.error);
        }
        // The stop line is checked both on the result of Open and on the reading the account is
        // built from: the two must agree.
        EXPECT_EQ(found.stopped_at_line, c.line);
        EXPECT_EQ(found.reading.stopped_at_line, c.line);
        // The table holds what was read before the stop; passing the reading adds the stop to the
        // account.
        std::vector<std::u16string> notes = SaveAccountNotes(AccountOfSave(table, &found.reading));
        // The channels read before the stop are told as ever; the stop comes last.
        ASSERT_FALSE(notes.empty());
        // Only the last note is checked, because the notes before it describe the channels read
        // before the stop.
        EXPECT_EQ(std::vector<std::u16string>(notes.end() - 1, notes.end()), c.notes);
    }
}

// A good read after one that stopped says nothing of the stop.
TEST(SaveAccount, AGoodReadAfterAStopSaysNothingOfIt) {
    // The same FrequencyListRead is used for both opens, so the second read must clear the stop
    // the first one recorded.
    TempFolder dir;
    testing::WriteBytes(dir / "plan.cfg", "M1:461.0250,A\r\n\x1A\r\nM2:462.0000,A\r\n");
    MemoryCellStore table;
    NullStatusSink status;
    FrequencyListRead found;
    // The first file has lines after its byte 26, so the read stops and throws.
    EXPECT_THROW(OpenFrequencyList(table, U16(dir / "plan.cfg"), status, found), Error);
    // Here the byte 26 is the last byte, with no line after it, so the read is not expected to
    // throw.
    testing::WriteBytes(dir / "plan.cfg", "M1:461.0250,A\r\nM2:462.0000,A\r\n\x1A");
    OpenFrequencyList(table, U16(dir / "plan.cfg"), status, found);
    // Zero means no stop; a value left over from the first read would add a stop note to the
    // account.
    EXPECT_EQ(found.stopped_at_line, 0);
    EXPECT_EQ(SaveAccountNotes(AccountOfSave(table, &found.reading)),
              std::vector<std::u16string>{});
}

// A file the writer wrote reads back under the same names with the same values: nothing to say.
TEST(SaveAccount, TheWritersOwnFilesSayNothing) {
    // Counts on both sides of the 18/19 bank threshold, plus an empty table and a full one.
    for (const int valid_rows : {0, 15, 18, 19, 27}) {
        SCOPED_TRACE(valid_rows);
        MemoryCellStore table;
        // Each row gets a distinct value within 100 to 800 MHz, written with four decimals: row 3
        // holds "403.0000".
        for (int row = kFirstChannelRow; row <= valid_rows; ++row) {
            SetRowText(table, row, FormatFixed(400.0L + row, 4));
        }
        std::string bytes;
        // The bytes are the lines Save writes for the table, each ended by CR LF, so reading them
        // back must find the same channels under the same names.
        for (const std::u16string& line : FrequencyListLines(table)) {
            bytes += ToUtf8(line) + "\r\n";
        }
        EXPECT_EQ(SaveAccountNotes(AccountOfOpened(bytes)), std::vector<std::u16string>{});
    }
}

// Rows no file gave: each is named by its row and its text, with the channel it becomes.
TEST(SaveAccount, RowsTheTableShowsOtherwiseAreNamedWithTheirChannel) {
    // Rows 1 and 4 are left out, so the row in CH 05 moves up two places to M3; three valid rows
    // keep the order starting at M.
    MemoryCellStore table;
    FillRows(table, {u"abc", u"462 5", u"470.00625", u"900", u"461.025"});
    EXPECT_EQ(
        SaveAccountNotes(AccountOfSave(table, nullptr)),
        (std::vector<std::u16string>{
            u"CH 01, \"abc\", is left out: not a number.",
            u"CH 02, \"462 5\", will be written as M1 462.0000: 462 5 reads as 462 here: write "
            u"one number, with \".\" before its decimals.",
            u"CH 03, \"470.00625\", will be written as M2 470.0063: the frequency list "
            u"file keeps four decimals.",
            u"CH 04, \"900\", is left out: outside 100 to 800 MHz, a channel's range.",
            u"CH 05's 461.025 will be written as M3, not M5: rows left out above it move it up.",
            u"After Save, the table is packed: the rows left out are removed and the rows below "
            u"them move up.",
        }));
}

// Each row's channel is the one under which the saved file holds that row's frequency; a row
// that Save leaves out has none, and no two rows share one.
TEST(SaveAccount, EachRowIsWrittenAsItsChannel) {
    std::vector<std::u16string> full(27, u"462");
    // Every row of this table is valid except the last, so no rows move up: the last row keeps its
    // place and its channel is written as a placeholder.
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
    // Each table is checked from both sides: every row's channel must hold that row's value, and
    // the count of written channels must equal the count of valid rows.
    for (const auto& texts : tables) {
        SCOPED_TRACE(texts.size());
        MemoryCellStore table;
        FillRows(table, texts);
        const SaveAccount account = AccountOfSave(table, nullptr);
        const ReceiverChannels saved = ChannelsAsSaved(table);
        EXPECT_EQ(account.written, saved);
        std::vector<int> seen;
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            // rows is indexed from zero, so row r is entry r - 1; a row's channel is 1-based, with
            // 0 meaning the row is not written.
            const RowAccount& entry = account.rows[static_cast<std::size_t>(row - 1)];
            const long double value = RowFreq(table, row);
            if (!IsValidFreq(value)) {
                EXPECT_EQ(entry.channel, 0) << row;
                continue;
            }
            ASSERT_NE(entry.channel, 0) << row;
            const auto& written = saved[static_cast<std::size_t>(entry.channel - 1)];
            ASSERT_TRUE(written.has_value()) << entry.channel;
            // Compared at four decimals with "." because the file keeps four decimals and writes
            // "." whatever the locale.
            EXPECT_EQ(FormatFixedWith(*written, 4, u'.'), FormatFixedWith(value, 4, u'.'));
            EXPECT_EQ(entry.written, FormatFixedWith(value, 4, u'.'));
            // row_of_channel is the inverse of each row's channel: it leads from a channel back to
            // its row.
            EXPECT_EQ(account.row_of_channel[static_cast<std::size_t>(entry.channel - 1)], row);
            // No two rows may be written as the same channel.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.channel), 0) << entry.channel;
            seen.push_back(entry.channel);
        }
        // Channels without a value, such as placeholders, are not counted, so every written value
        // must come from exactly one valid row.
        EXPECT_EQ(seen.size(),
                  static_cast<std::size_t>(std::count_if(
                      saved.begin(), saved.end(), [](const auto& v) { return v.has_value(); })));
    }
    // The bank order by the count of valid rows: up to 18 start at M1, more at L1.
    MemoryCellStore table;
    // With 18 valid rows, row 1 goes to M1 and row 10 to L1; making row 19 valid moves row 1 to L1
    // and row 19 to H1.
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
    // Keyed by the labels of the gap plans; at() throws if a plan has no entry, which fails the
    // test.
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

        // The renames are replayed on the file's own channels, and the result must equal what Save
        // writes.
        ASSERT_TRUE(account.file.has_value());
        ReceiverChannels moved = account.file->channels;
        // All sources are cleared before any target is filled: in "L3AndL4Unused", M1-M2 go to
        // L8-L9 while M3-M9 go to M1-M7, so clearing and filling in one pass would wipe values
        // already moved there.
        for (const RenameRun& run : RenameRunsOf(account)) {
            for (int from = run.from_first; from <= run.from_last; ++from) {
                moved[static_cast<std::size_t>(from - 1)].reset();
            }
        }
        for (const RenameRun& run : RenameRunsOf(account)) {
            for (int i = 0; i <= run.from_last - run.from_first; ++i) {
                // Values are taken from the file's original channels, not from moved, so an
                // earlier run cannot change what a later one reads.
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
    // Runs are joined with "; ", a run of several channels is written as a range and a single
    // channel by its name alone; a table with nothing to rename gives an empty string.
    EXPECT_EQ(RenamedBySaveText(account),
              u"L1-L3 are now written as M3-M5; H1 is now written as M6");
    EXPECT_EQ(RenamedBySaveText(AccountOfSave(MemoryCellStore(), nullptr)), u"");
}

// A frequency the file holds twice is matched under its own name first: only the channel
// that really moves is named.
TEST(SaveAccount, AFrequencyHeldTwiceIsNotRenamedWhereItStays) {
    // M1 and M4 hold the same value; M1 keeps its own name, and M4 becomes M3 because the three
    // channels are packed to M1, M2 and M3.
    const SaveAccount account =
        AccountOfOpened("M1:461.0250,A\r\nM2:462.0000,A\r\nM4:461.0250,A\r\n");
    EXPECT_EQ(SaveAccountNotes(account),
              std::vector<std::u16string>{u"M4 461.0250 will be written as M3."});
}

} // namespace
} // namespace rze
