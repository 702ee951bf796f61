// The notes of a Save, the rows it shortens and the comparison say their values in the form asked
// for: the editor's in the locale's, rze's in the file's.
#include "channel_plan/memory_cell_store.h"
#include "common/locale_fixture.h"
#include "common/opened_account.h"
#include "common/table_rows.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::AccountOfOpened;
using testing::FillRows;

// The editor says every value of the notes as its table shows it, in the locale's form; rze says
// them in the file's form whatever the locale. Run with "," as the decimal separator; the texts
// of rows are quoted as typed.
class SaidNumbersTest : public ::testing::Test {
private:
    testing::ScopedNumberSeparators separators_{testing::kComma};
};

using Notes = std::vector<std::u16string>;

TEST_F(SaidNumbersTest, NotesOfAnOpenedFile) {
    const struct {
        std::string bytes;
        NumberForm form;
        Notes notes;
    } cases[] = {
        {"L1:470.00625,A\r\n",
         NumberForm::kLocale,
         {u"L1 470,00625 will be written as M1 470,0063: the frequency list file keeps four "
          u"decimals."}},
        {"L1:470.00625,A\r\n",
         NumberForm::kFile,
         {u"L1 470.00625 will be written as M1 470.0063: the frequency list file keeps four "
          u"decimals."}},
        {"M1:470.00625,A\r\n",
         NumberForm::kLocale,
         {u"M1 470,00625 will be written as 470,0063: the frequency list file keeps four "
          u"decimals."}},
        {"L1:461.0250,A\r\nL5:462.5500,A\r\nM3:464.0000,A\r\n",
         NumberForm::kLocale,
         {u"L1 461,0250 will be written as M2.", u"L5 462,5500 will be written as M3.",
          u"M3 464,0000 will be written as M1."}},
        {"M1:461.0250,A\r\nM1:462.1250,A\r\n",
         NumberForm::kLocale,
         {u"M1 is set twice in the file: line 2's 462,1250 replaced line 1's 461,0250."}},
        {"M1:461.0250,A\r\nM1:462.1250,A\r\n",
         NumberForm::kFile,
         {u"M1 is set twice in the file: line 2's 462.1250 replaced line 1's 461.0250."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveAccountNotes(AccountOfOpened(c.bytes), c.form), c.notes) << c.bytes;
    }
}

TEST_F(SaidNumbersTest, RowsTypedAndTheComparison) {
    MemoryCellStore table;
    FillRows(table, {u"470,00625", u"abc", u"461,025"});
    const SaveAccount account = AccountOfSave(table, nullptr);
    EXPECT_EQ(SaveAccountNotes(account, NumberForm::kLocale),
              (Notes{u"CH 01, \"470,00625\", will be written as M1 470,0063: the frequency list "
                     u"file keeps four decimals.",
                     u"CH 02, \"abc\", is left out: not a number.",
                     u"CH 03's 461,025 will be written as M2, not M3: rows left out above it move "
                     u"it up.",
                     u"After Save, the table is packed: the rows left out are removed and the "
                     u"rows below them move up."}));
    EXPECT_EQ(RowsSaveShortens(account, NumberForm::kLocale),
              Notes{u"row 1 \"470,00625\" written as 470,0063"});
    EXPECT_EQ(RowsSaveShortens(account, NumberForm::kFile),
              Notes{u"row 1 \"470,00625\" written as 470.0063"});

    const ChannelDifference difference{11, 462.55625L, std::nullopt}; // M3
    EXPECT_EQ(DescribeDifference(difference, NumberForm::kLocale), u"M3: 462,55625 -> (none)");
    EXPECT_EQ(DescribeDifference(difference, NumberForm::kFile), u"M3: 462.55625 -> (none)");
}

} // namespace
} // namespace rze
