#pragma once

#include "cell_store.h"
#include "text_routines.h"

#include <string>
#include <string_view>

// The 27-row channel table: labels, the valid-frequency rule and the edit commands.
namespace rze {

inline constexpr int kFirstChannelRow = 1;
inline constexpr int kLastChannelRow = 27;
inline constexpr int kRowsPerBank = 9;
inline constexpr int kLabelColumn = 0;
inline constexpr int kFrequencyColumn = 1;

// The USA Standard preset: fifteen frequencies separated by commas.
inline constexpr std::u16string_view kUSAStandardList =
    u"461.0250,461.0750,461.1000,461.1500,462.1250,462.3750,462.4000,464.5000,464.5500,"
    u"464.6000,464.6250,464.6500,464.7000,464.7250,464.7500";

// "CH 01" to "CH 27": a row as the table names it, and as messages and rze name it.
std::u16string RowName(int row);
// The label cell of the row, RowName after a space: " CH 01".
std::u16string RowLabel(int row);

// Writes the header row and the row labels.
void WriteLabels(CellStore& store);

// The frequency text (column 1) of a channel row.
std::u16string RowText(const CellStore& store, int row);
void SetRowText(CellStore& store, int row, const std::u16string& text);

// The value in MHz a channel row stands for: its leading number, 0 when there is none.
long double RowFreq(const CellStore& store, int row);

inline constexpr long double kLowestValidFreq = 100.0L;
inline constexpr long double kHighestValidFreq = 800.0L;

// The numbers an import from copied text takes, in MHz: wider than the valid frequencies, whose
// rows are then tinted and which Save leaves out.
inline constexpr long double kLowestImported = 100.0L;
inline constexpr long double kHighestImported = 1000.0L;

// True for 100 to 800 MHz, both included.
// How many rows of the table hold a valid frequency.
int CountValidRows(const CellStore& store);

inline bool IsValidFreq(long double value) {
    return FloatInRange(value, kLowestValidFreq, kHighestValidFreq);
}

void ClearAll(CellStore& store);
void InsertLine(CellStore& store);
void DeleteLine(CellStore& store);
void MoveUp(CellStore& store);
void MoveDown(CellStore& store);
void Pack(CellStore& store);
void USAStandard(CellStore& store);

} // namespace rze
