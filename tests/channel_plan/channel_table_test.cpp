/*
 * Tests the channel table routines against an in-memory cell store wrapped so that every cursor
 * setting is recorded. The fixture labels the table and fills rows 1 to 27 with numbered texts.
 * Expect turns a list of old row numbers into the texts the rows should then hold, and the
 * RowValues and Preset tests run once in each locale through LocaleTest.
 */
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "common/locale_fixture.h"
#include "common/table_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

using rze::testing::FillRows;
using rze::testing::LocaleTest;
using rze::testing::Rows;
using rze::testing::SparseRows;
using Texts = std::vector<std::u16string>; // rows 1 to 27

// A memory table that also records every move of the cursor.
class RecordingStore final : public CellStore {
public:
    // Every call is forwarded to the memory store. Only SetCurrentRow also records its row, so
    // moves lists each cursor setting in order, including the test's own.
    std::u16string Cell(int column, int row) const override { return cells_.Cell(column, row); }
    void SetCell(int column, int row, const std::u16string& text) override {
        cells_.SetCell(column, row, text);
    }
    int CurrentRow() const override { return cells_.CurrentRow(); }
    void SetCurrentRow(int row) override {
        moves.push_back(row);
        cells_.SetCurrentRow(row);
    }

    // Public, so a test can clear it after setting up and then compare only what the routine under
    // test did.
    std::vector<int> moves;

private:
    MemoryCellStore cells_;
};

// "row 1" to "row 27".
Texts NumberedRows() {
    Texts texts;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        texts.push_back(u"row " + IntToZeroPadded(row, 0));
    }
    return texts;
}

class ChannelTable : public ::testing::Test {
protected:
    // Labels come first, then the numbered texts, so every test starts with the header, the row
    // labels and "row n" in each row.
    void SetUp() override {
        WriteLabels(store_);
        FillRows(store_, NumberedRows());
    }

    // The numbered rows after an edit: the old row numbers in their new order, 0 for empty.
    Texts Expect(const std::vector<int>& old_rows) const {
        Texts texts;
        for (const int row : old_rows) {
            texts.push_back(row == 0 ? u"" : u"row " + IntToZeroPadded(row, 0));
        }
        return texts;
    }

    // Inclusive at both ends: Range(3, 5) gives 3, 4 and 5.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> rows;
        for (int row = first; row <= last; ++row) {
            rows.push_back(row);
        }
        return rows;
    }

    // a is taken by value, so the result is a new list and the caller's list stays unchanged.
    static std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    RecordingStore store_;
};

TEST_F(ChannelTable, LabelsTheHeaderAndEveryRow) {
    // The header is row 0. Row labels keep one width, with a leading space and a two-digit number,
    // which the loop checks for all 27 rows.
    EXPECT_EQ(store_.Cell(kLabelColumn, 0), u"Channel");
    EXPECT_EQ(store_.Cell(kFrequencyColumn, 0), u"Frequency");
    EXPECT_EQ(store_.Cell(kLabelColumn, 1), u" CH 01");
    EXPECT_EQ(store_.Cell(kLabelColumn, 9), u" CH 09");
    EXPECT_EQ(store_.Cell(kLabelColumn, 10), u" CH 10");
    EXPECT_EQ(store_.Cell(kLabelColumn, 27), u" CH 27");
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(RowLabel(row).size(), 6u);
    }
}

TEST_F(ChannelTable, ClearAllEmptiesTheRowsOnly) {
    store_.SetCurrentRow(12);
    // Texts(kLastChannelRow) is 27 empty texts. The cursor row, the header and the labels must all
    // survive ClearAll.
    ClearAll(store_);
    EXPECT_EQ(Rows(store_), Texts(kLastChannelRow));
    EXPECT_EQ(store_.CurrentRow(), 12);
    EXPECT_EQ(store_.Cell(kFrequencyColumn, 0), u"Frequency");
    EXPECT_EQ(store_.Cell(kLabelColumn, 27), u" CH 27");
}

TEST_F(ChannelTable, InsertLineOpensAnEmptyRowAtTheCursor) {
    struct Case {
        int row;
        std::vector<int> expected;
    };
    // Inserting at 5 keeps rows 1 to 4, empties row 5 and shifts old rows 5 to 26 down one. Old
    // row 27 falls off the end.
    const Case cases[] = {
        {1, Join({0}, Range(1, 26))},
        {5, Join(Join(Range(1, 4), {0}), Range(5, 26))},
        {27, Join(Range(1, 26), {0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Refilled for each case, because the previous case changed the rows.
        FillRows(store_, NumberedRows());
        store_.SetCurrentRow(c.row);
        InsertLine(store_);
        EXPECT_EQ(Rows(store_), Expect(c.expected));
        EXPECT_EQ(store_.CurrentRow(), c.row);
    }
}

TEST_F(ChannelTable, DeleteLineClosesUpBelowTheCursor) {
    struct Case {
        int row;
        std::vector<int> expected;
    };
    // Deleting at 5 moves old rows 6 to 27 up one and leaves row 27 empty. At row 27, only that
    // row is emptied.
    const Case cases[] = {
        {1, Join(Range(2, 27), {0})},
        {5, Join(Join(Range(1, 4), Range(6, 27)), {0})},
        {27, Join(Range(1, 26), {0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        FillRows(store_, NumberedRows());
        store_.SetCurrentRow(c.row);
        DeleteLine(store_);
        EXPECT_EQ(Rows(store_), Expect(c.expected));
        EXPECT_EQ(store_.CurrentRow(), c.row);
    }
}

TEST_F(ChannelTable, MovesStopAtTheEdges) {
    store_.SetCurrentRow(1);
    MoveUp(store_);
    EXPECT_EQ(store_.CurrentRow(), 1);
    store_.SetCurrentRow(27);
    MoveDown(store_);
    EXPECT_EQ(store_.CurrentRow(), 27);
    EXPECT_EQ(Rows(store_), NumberedRows());
}

TEST_F(ChannelTable, MovesCarryTheTextAndTheCursor) {
    // MoveDown from 26 swaps rows 26 and 27 and takes the cursor along. MoveUp from 27 then
    // restores both.
    store_.SetCurrentRow(26);
    MoveDown(store_);
    EXPECT_EQ(store_.CurrentRow(), 27);
    EXPECT_EQ(Rows(store_), Expect(Join(Range(1, 25), {27, 26})));
    MoveUp(store_);
    EXPECT_EQ(store_.CurrentRow(), 26);
    EXPECT_EQ(Rows(store_), NumberedRows());

    store_.SetCurrentRow(2);
    MoveUp(store_);
    EXPECT_EQ(store_.CurrentRow(), 1);
    EXPECT_EQ(Rows(store_), Expect(Join({2, 1}, Range(3, 27))));
}

// ----- Values and validity, in both locales -----

class RowValues : public LocaleTest {};
RZE_INSTANTIATE_FOR_BOTH_LOCALES(RowValues);

TEST_P(RowValues, LeadingNumbersBetween100And800AreValid) {
    struct Case {
        std::u16string_view text;
        long double value;
        bool valid;
    };
    // The bounds 100 and 800 are valid, and just outside them is not. Surrounding blanks and "
    // MHz" after the number are accepted. "4.6.1", text before the number, or no number at all
    // give 0, which is invalid.
    const Case cases[] = {
        {u"100", 100.0L, true},          {u"800", 800.0L, true},
        {u"461.0250", 461.025L, true},   {u" 461.025 ", 461.025L, true},
        {u"461.5 MHz", 461.5L, true},    {u"99.9999", 99.9999L, false},
        {u"800.0001", 800.0001L, false}, {u"", 0.0L, false},
        {u" \t ", 0.0L, false},          {u"abc", 0.0L, false},
        {u"MHz 461", 0.0L, false},       {u"4.6.1", 0.0L, false},
    };
    MemoryCellStore store;
    for (const Case& c : cases) {
        // Each case goes through Localized for the locale under test, so one table of cases serves
        // both locales.
        const std::u16string text = Localized(c.text);
        SCOPED_TRACE(ToUtf8(text));
        SetRowText(store, 3, text);
        // The comparison is exact, so the parse must give the very long double written in the
        // case.
        EXPECT_EQ(RowFreq(store, 3), c.value);
        EXPECT_EQ(IsValidFreq(RowFreq(store, 3)), c.valid);
    }
}

// ----- Pack -----

TEST(Pack, ClosesUpTheValidRows) {
    struct Case {
        const char* name;
        Texts before;
        Texts after;
    };
    // Rows 1 to 26 are valid, and the last row holds text that is not a frequency.
    Texts all_valid_but_last(kLastChannelRow, u"461.0250");
    all_valid_but_last.back() = u"letters";
    // Taken together, these cases show that invalid rows are deleted and valid ones close up
    // unchanged in text and order. Row 27 is left as it is unless a deletion moves its text up, in
    // which case it is examined and removed like any other row.
    const Case cases[] = {
        {"empty table", Texts(kLastChannelRow), Texts(kLastChannelRow)},
        {"valid text in row 27 only", SparseRows({{27, u"461.0250"}}),
         SparseRows({{1, u"461.0250"}})},
        {"row 27 is never examined", all_valid_but_last, all_valid_but_last},
        {"valid rows keep their order",
         SparseRows({{3, u"461.0250"}, {8, u"462.1250"}, {20, u"464.7500"}}),
         SparseRows({{1, u"461.0250"}, {2, u"462.1250"}, {3, u"464.7500"}})},
        {"valid texts stay as typed",
         SparseRows({{2, u"abc"}, {4, u" 461.025"}, {5, u"800 MHz"}, {6, u"99"}}),
         SparseRows({{1, u" 461.025"}, {2, u"800 MHz"}})},
        {"invalid texts everywhere", Texts(kLastChannelRow, u"x"), Texts(kLastChannelRow)},
        // A text that deletions move up out of row 27 is examined like any other.
        {"row 27 moved up", SparseRows({{5, u"461.0250"}, {27, u"letters"}}),
         SparseRows({{1, u"461.0250"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingStore store;
        FillRows(store, c.before);
        // The cursor is set to 14 and the record cleared, so the checks see only Pack's own cursor
        // moves, and that the cursor ends back on 14.
        store.SetCurrentRow(14);
        store.moves.clear();
        Pack(store);
        EXPECT_EQ(Rows(store), c.after);
        EXPECT_EQ(store.CurrentRow(), 14);
    }
}

// In an empty table every row is invalid, which shows the upper bound. Pack makes one cursor move
// to row 1 for each of the 27 deletions, then one move back to row 9.
TEST(Pack, MakesAtMost27Deletions) {
    RecordingStore store;
    store.SetCurrentRow(9);
    store.moves.clear();
    Pack(store);
    // 27 deletions at row 1, then the cursor goes back.
    std::vector<int> expected(27, 1);
    expected.push_back(9);
    EXPECT_EQ(store.moves, expected);
}

// ----- USA Standard, in both locales -----

class Preset : public LocaleTest {};
RZE_INSTANTIATE_FOR_BOTH_LOCALES(Preset);

TEST_P(Preset, FillsFifteenRowsInTheLocalesForm) {
    const Texts listed = {u"461.0250", u"461.0750", u"461.1000", u"461.1500", u"462.1250",
                          u"462.3750", u"462.4000", u"464.5000", u"464.5500", u"464.6000",
                          u"464.6250", u"464.6500", u"464.7000", u"464.7250", u"464.7500"};
    RecordingStore store;
    WriteLabels(store);
    FillRows(store, NumberedRows());
    // The rows are prefilled and the cursor is set to 20. This shows that the preset overwrites
    // rows 1 to 15, empties rows 16 to 27 (the resize pads with empty texts) and leaves the cursor
    // where it was.
    store.SetCurrentRow(20);
    USAStandard(store);

    Texts expected;
    for (const std::u16string& text : listed) {
        expected.push_back(Localized(text));
    }
    expected.resize(kLastChannelRow);
    EXPECT_EQ(Rows(store), expected);
    EXPECT_EQ(store.CurrentRow(), 20);
    // Labels are left untouched by the preset.
    EXPECT_EQ(store.Cell(kLabelColumn, 16), u" CH 16");
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(RowFreq(store, row), StrToFloatWith(listed[i], u'.', 0)) << row;
    }
    // With "." as decimal separator the rows hold the preset's own entries.
    if (DecimalSeparatorChar() == u'.') {
        // The rows are joined with commas and compared with kUSAStandardList. This is done only
        // when '.' is the separator, because otherwise the rows hold the locale's form.
        std::u16string joined;
        for (int row = 1; row <= 15; ++row) {
            joined += (row > 1 ? u"," : u"") + RowText(store, row);
        }
        EXPECT_EQ(joined, kUSAStandardList);
    }
    // Packing keeps the preset as it is.
    Pack(store);
    EXPECT_EQ(Rows(store), expected);
}

} // namespace
} // namespace rze
