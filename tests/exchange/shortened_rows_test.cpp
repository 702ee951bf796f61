// A row whose number goes on after what the table reads of it is saved with its leading number,
// and Save and a paste say so, whichever the decimal separator.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "common/locale_fixture.h"
#include "common/silent_status.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/pasted_cells.h"
#include "exchange/save_account.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::ReadBytes;
using testing::SilentStatus;
using testing::TempFolder;

// Each case sets the decimal and grouping separators for the whole run, and text is a row the
// table reads only up to the separator it does not accept; reading is the note a paste is expected
// to add for that text.
struct ShortenedCase {
    NumberSeparators separators;
    std::u16string text; // reads as 462, meant as 462.5
    std::u16string reading;
};

// Prints the row's text as UTF-8 and then the separators, so a failing case shows which locale and
// text it ran with.
void PrintTo(const ShortenedCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(ToUtf8(c.text)) << " with ";
    PrintTo(c.separators, out);
}

class ShortenedRowTest : public ::testing::TestWithParam<ShortenedCase> {
protected:
    // The current separators are kept before the case's are set, so TearDown can put them back for
    // later tests. Row 2 stays empty as a gap, so the shortened row 3 becomes the second channel,
    // and row 4 holds text that is no number at all.
    void SetUp() override {
        saved_ = CurrentNumberSeparators();
        SetNumberSeparators(GetParam().separators);
        SetRowText(store_, 1, u"461");
        SetRowText(store_, 3, GetParam().text);
        SetRowText(store_, 4, u"abc");
    }
    void TearDown() override { SetNumberSeparators(saved_); }

    MemoryCellStore store_;

private:
    NumberSeparators saved_;
};

TEST_P(ShortenedRowTest, SaveKeepsTheLeadingNumberAndSaysSo) {
    const std::u16string& text = GetParam().text;
    // Two lists come out of this: rows Save shortens (row 3 is written as 462.0000) and rows it
    // leaves out (row 4). SaveNotes then joins the rest with "; " after the count and file name,
    // in this order: left-out rows, shortened rows, then the extra note. The second call shows an
    // empty left-out list adding nothing.
    const std::vector<std::u16string> shortened = RowsSaveShortens(AccountOfSave(store_, nullptr));
    ASSERT_EQ(shortened,
              std::vector<std::u16string>{u"row 3 \"" + text + u"\" written as 462.0000"});
    const std::vector<std::u16string> left_out = RowsSaveLeavesOut(store_);
    ASSERT_EQ(left_out, std::vector<std::u16string>{u"row 4 \"abc\" (not a number)"});
    EXPECT_EQ(SaveNotes(2, u"a.cfg", left_out, u"", u"Saved", shortened),
              u"Saved 2 channels to a.cfg; left out row 4 \"abc\" (not a number); row 3 \"" + text +
                  u"\" written as 462.0000");
    EXPECT_EQ(SaveNotes(2, u"a.cfg", {}, u"L1 is now written as M1", u"Saved", shortened),
              u"Saved 2 channels to a.cfg; row 3 \"" + text +
                  u"\" written as 462.0000; L1 is now written as M1");

    TempFolder folder;
    const auto path = folder / "plan.cfg";
    SilentStatus status;
    SaveFrequencyList(store_, path.u16string(), status);
    // Saving packs the table in place, so row 3's text moves up into the empty row 2.
    EXPECT_EQ(RowText(store_, 2), text) << "Pack keeps the row";
    // The file holds 461 as M1 and the shortened row's leading 462 as M2, each with four decimals
    // and CRLF line ends.
    EXPECT_NE(ReadBytes(path).find("M1:461.0000,A\r\nM2:462.0000,A\r\nM3:"), std::string::npos);
}

// Three cells pasted from row 1 count as three values. The 900 falls outside 100 to 800 MHz and is
// the one value that is not a frequency. The shortened text still counts as a frequency, and the
// case's reading is added at the end.
TEST_P(ShortenedRowTest, APasteNamesItButCountsItAsAFrequency) {
    EXPECT_EQ(PasteSummaryText({{u"461", GetParam().text, u"900"}, 0}, 1),
              u"Pasted 3 values from row 1; 1 value is not a frequency from 100 to 800 MHz; " +
                  GetParam().reading);
}

// The cases use a point with no grouping, a comma grouped by a space, and a point grouped by a
// comma. In the last one a space splits the number, so the note asks for one number rather than
// naming a separator. Tests are named by index because the texts hold characters a test name
// cannot.
INSTANTIATE_TEST_SUITE_P(
    Separators, ShortenedRowTest,
    ::testing::Values(ShortenedCase{{u'.', 0}, u"462,5", u"462,5 reads as 462 here: write 462.5"},
                      ShortenedCase{
                          {u',', u' '}, u"462.5", u"462.5 reads as 462 here: write 462,5"},
                      ShortenedCase{{u'.', u','},
                                    u"462 5",
                                    u"462 5 reads as 462 here: write one number, with \".\" "
                                    u"before its decimals"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace rze
