// The texts the editor's Open, Save, Import and paste say about what they did, and what Open
// found in a file, without a window.
#include "base/errors.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/silent_status.h"
#include "common/temp_folder.h"
#include "exchange/clipboard_import.h"
#include "exchange/comma_split.h"
#include "exchange/frequency_file.h"
#include "exchange/pasted_cells.h"
#include "exchange/save_account.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace rze {
namespace {

using testing::SilentStatus;
using testing::TempFolder;
using testing::WriteBytes;

// Pairs a summary, built field by field, with the text ImportSummaryText must give; as the cases
// show, the first three fields count the values imported, those outside the import's range and
// those past row 27, and the fourth lists notes added at the end.
struct ImportCase {
    ImportSummary summary;
    std::u16string text;
};

TEST(CommandTexts, ImportSummaryNamesWhatWasLeftOutAndWhy) {
    // A left-out count of zero adds no clause, while the imported count is written even when it is
    // zero; each note follows the counts after a semicolon.
    const ImportCase cases[] = {
        {{1, 0, 0, {}, 0, {}, {}}, u"Imported 1 value"},
        {{3, 2, 0, {}, 0, {}, {}},
         u"Imported 3 values; 2 values left out: outside 100 to 1000 MHz, the import's range"},
        {{27, 0, 1, {}, 0, {}, {}},
         u"Imported 27 values; 1 value left out: the table ends at row 27"},
        {{0, 1, 0, {u"note"}, 0, {}, {}},
         u"Imported 0 values; 1 value left out: outside 100 to 1000 MHz, the import's range; note"},
    };
    for (const ImportCase& c : cases) {
        EXPECT_EQ(ImportSummaryText(c.summary), c.text);
    }
}

TEST(CommandTexts, PasteSummaryCountsValuesThatAreNoFrequencyAndThoseLeftOut) {
    // Here "abc" and "900" are not frequencies in the paste's range of 100 to 800 MHz, which is
    // narrower than the import's 100 to 1000.
    PastedCells pasted{{u"461", u"abc", u"900"}, 2};
    EXPECT_EQ(PasteSummaryText(pasted, 25),
              u"Pasted 3 values from row 25; 2 values are not a frequency from 100 to 800 MHz; "
              u"2 values left out: the table ends at row 27");
    // With every value a frequency and the second field zero, only the first sentence remains.
    EXPECT_EQ(PasteSummaryText({{u"461", u"462"}, 0}, 1), u"Pasted 2 values from row 1");
}

// Each count chooses its own form of the whole sentence: one is the only singular.
TEST(CommandTexts, CountsOfOneTakeTheSingularSentence) {
    // Each pair holds the text a function produced and the text expected; the comma case shows 1
    // taking "text ... was" and 2 taking "texts ... were".
    const std::pair<std::u16string, std::u16string> cases[] = {
        {PasteSummaryText({{u"abc"}, 1}, 27),
         u"Pasted 1 value from row 27; 1 value is not a frequency from 100 to 800 MHz; 1 value "
         u"left out: the table ends at row 27"},
        {MoreCommaSplitsText(1),
         u"1 more text with a comma between digits was read as several numbers"},
        {MoreCommaSplitsText(2),
         u"2 more texts with a comma between digits were read as several numbers"},
        {SaveNotes(2, u"a.cfg", {u"row 3 \"abc\" (not a number)"}, u"", u"Saved"),
         u"Saved 2 channels to a.cfg; left out row 3 \"abc\" (not a number)"},
    };
    for (const auto& [said, expected] : cases) {
        EXPECT_EQ(said, expected);
    }
}

TEST(CommandTexts, SaveNotesNameTheRowsLeftOutAndTheRenamedChannels) {
    MemoryCellStore store;
    SetRowText(store, 1, u"461");
    SetRowText(store, 3, u"abc");
    SetRowText(store, 4, u"900");
    // Only rows whose text is no channel frequency are named: row 1 holds a valid value and the
    // empty row 2 is not listed.
    const std::vector<std::u16string> left_out = RowsSaveLeavesOut(store);
    ASSERT_EQ(left_out, (std::vector<std::u16string>{
                            u"row 3 \"abc\" (not a number)",
                            u"row 4 \"900\" (outside 100 to 800 MHz, a channel's range)"}));
    // With rows left out, the counted sentence replaces the given lead text "Frequency list saved
    // to a.cfg".
    EXPECT_EQ(SaveNotes(1, u"a.cfg", left_out, u"", u"Frequency list saved to a.cfg"),
              u"Saved 1 channel to a.cfg; left out row 3 \"abc\" (not a number) and row 4 "
              u"\"900\" (outside 100 to 800 MHz, a channel's range)");
    // Without rows left out, the lead text stands and the rename note follows it; with neither,
    // the result is empty.
    EXPECT_EQ(SaveNotes(2, u"a.cfg", {}, u"L1 is now written as M1", u"Saved"),
              u"Saved; L1 is now written as M1");
    EXPECT_EQ(SaveNotes(2, u"a.cfg", {}, u"", u"Saved"), u"");
}

// found keeps what the read saw even when Open throws: the channels before the bad field "x" and
// the line it stopped at, counted from 1.
TEST(CommandTexts, OpenSaysWhereAReadThatEndedInAnErrorStopped) {
    TempFolder folder;
    const auto path = folder.path() / "plan.cfg";
    WriteBytes(path, "M1:461.0250,A\r\nM2:462.0000,A\r\nM3:x,A\r\n");
    MemoryCellStore store;
    SilentStatus status;
    FrequencyListRead found;
    EXPECT_THROW(OpenFrequencyList(store, path.u16string(), status, found), ConversionError);
    EXPECT_EQ(found.stopped_at_line, 3);
    EXPECT_EQ(found.channels,
              (std::vector<FileChannel>{{u"M1", u"461.0250"}, {u"M2", u"462.0000"}}));

    WriteBytes(path, "M1:461.0250,A\r\n");
    // A read without error sets stopped_at_line to 0 and replaces the channels of the earlier
    // read.
    OpenFrequencyList(store, path.u16string(), status, found);
    EXPECT_EQ(found.stopped_at_line, 0);
    EXPECT_EQ(found.channels, (std::vector<FileChannel>{{u"M1", u"461.0250"}}));
    EXPECT_EQ(RowText(store, 1), u"461.0250");

    // Reset before the missing file, so the values checked after it come from that call alone.
    found = {};
    EXPECT_THROW(
        OpenFrequencyList(store, (folder.path() / "missing.cfg").u16string(), status, found),
        InOutError);
    EXPECT_EQ(found.stopped_at_line, 0);
}

} // namespace
} // namespace rze
