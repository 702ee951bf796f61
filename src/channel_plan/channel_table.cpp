/*
 * Edit commands of the 27-row channel table, written against CellStore so that they run on the
 * window's grid or an in-memory table. Column 1 of rows 1 to 27 holds the frequency texts.
 * Commands move those texts through RowText and SetRowText and steer the cursor through CurrentRow
 * and SetCurrentRow. Pack and CountValidRows judge rows by RowFreq, the leading number in the
 * locale's format.
 */
#include "channel_table.h"

#include "base/phrase.h"
#include "text_routines.h"

#include <utility>

namespace rze {

namespace {

// Equal to the number of channel rows; bounds how many rows Pack may delete.
constexpr int kMaxPackDeletions = 27;
// Space, comma, semicolon and tab all separate the preset's entries.
constexpr std::u16string_view kPresetDelimiters = u" ,;\t";

void SwapRows(CellStore& store, int a, int b) {
    // The text of row a is copied first, because the next call overwrites that row.
    std::u16string text_a = RowText(store, a);
    SetRowText(store, a, RowText(store, b));
    SetRowText(store, b, text_a);
}

} // namespace

std::u16string RowName(int row) {
    // Row 5 gives "CH 05" and row 27 gives "CH 27".
    return u"CH " + IntToZeroPadded(row, 2);
}

std::u16string RowLabel(int row) {
    return u" " + RowName(row);
}

void WriteLabels(CellStore& store) {
    store.SetCell(kLabelColumn, 0, Say(RZE_PHRASE("ChannelTable", "Channel")));
    store.SetCell(kFrequencyColumn, 0, Say(RZE_PHRASE("ChannelTable", "Frequency")));
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        store.SetCell(kLabelColumn, row, RowLabel(row));
    }
}

std::u16string RowText(const CellStore& store, int row) {
    return store.Cell(kFrequencyColumn, row);
}

void SetRowText(CellStore& store, int row, const std::u16string& text) {
    store.SetCell(kFrequencyColumn, row, text);
}

// StrToFloatOr trims the text itself, and gives the default for one that is empty.
long double RowFreq(const CellStore& store, int row) {
    return StrToFloatOr(RowText(store, row), 0.0L);
}

void ClearAll(CellStore& store) {
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        SetRowText(store, row, {});
    }
}

void InsertLine(CellStore& store) {
    const int current = store.CurrentRow();
    // Rows are copied from the bottom up so that each is read before it is overwritten. The text
    // of row 27 is dropped, and the current row is left empty.
    for (int row = kLastChannelRow; row > current; --row) {
        SetRowText(store, row, RowText(store, row - 1));
    }
    SetRowText(store, current, {});
}

void DeleteLine(CellStore& store) {
    // Rows are copied from the top down for the same reason; row 27 is then emptied.
    for (int row = store.CurrentRow(); row < kLastChannelRow; ++row) {
        SetRowText(store, row, RowText(store, row + 1));
    }
    SetRowText(store, kLastChannelRow, {});
}

void MoveUp(CellStore& store) {
    const int current = store.CurrentRow();
    // At the first row nothing moves. Otherwise the cursor follows the moved text.
    if (current == kFirstChannelRow) {
        return;
    }
    SwapRows(store, current, current - 1);
    store.SetCurrentRow(current - 1);
}

void MoveDown(CellStore& store) {
    const int current = store.CurrentRow();
    if (current == kLastChannelRow) {
        return;
    }
    SwapRows(store, current, current + 1);
    store.SetCurrentRow(current + 1);
}

int CountValidRows(const CellStore& store) {
    int valid_rows = 0;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        if (IsValidFreq(RowFreq(store, row))) {
            ++valid_rows;
        }
    }
    return valid_rows;
}

// Row 27 is never examined; a text left there stays, valid or not. The deletion limit ends a
// pass over an empty tail, where Delete Line changes nothing.
void Pack(CellStore& store) {
    const int saved = store.CurrentRow();
    int examined = kFirstChannelRow;
    int deletions = 0;
    // After a deletion the next row slides into `examined`, so the same position is checked again.
    // With row 2 invalid and row 3 valid, row 2 is deleted, row 3's text moves to row 2, and the
    // pass goes on to row 3.
    while (examined < kLastChannelRow && deletions < kMaxPackDeletions) {
        if (IsValidFreq(RowFreq(store, examined))) {
            ++examined;
        } else {
            store.SetCurrentRow(examined);
            DeleteLine(store);
            ++deletions;
        }
    }
    // The cursor returns to its row number, not to the text it held, which may have moved up.
    store.SetCurrentRow(saved);
}

// The preset is written in the locale's form, so that it reads back as the listed frequencies
// whatever the decimal separator.
void USAStandard(CellStore& store) {
    // The table is cleared first, so rows past the last preset entry are empty.
    ClearAll(store);
    std::u16string_view entries = kUSAStandardList;
    int row = kFirstChannelRow;
    while (!entries.empty()) {
        // Each entry is read as written, with '.' and no thousands separator, and goes into the
        // next row from row 1, with four decimals.
        const long double value = StrToFloatWith(ExtractToken(entries, kPresetDelimiters), u'.', 0);
        SetRowText(store, row, FormatFixed(value, 4));
        ++row;
    }
}

} // namespace rze
