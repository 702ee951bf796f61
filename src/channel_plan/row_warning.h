#pragma once

#include "channel_plan/frequency_text.h"

#include <string>

// Why a channel row that holds text is marked. Pack and Save drop a row that is not a valid
// frequency, so the editor marks it before that happens and names it when it drops it. A row
// whose number goes on after what is read of it (ShortReadingNote) is kept with that leading
// number, and marked so that the shortened value is no surprise. The text is never changed.
namespace rze {

enum class RowWarning { kNone, kNotANumber, kOutOfRange, kReadsShort, kRounded };

// kNone for an empty text and for a valid frequency read whole.
RowWarning RowWarningFor(const std::u16string& text);

// True for the warnings of rows that Pack and Save drop.
inline bool DropsRow(RowWarning warning) {
    return warning == RowWarning::kNotANumber || warning == RowWarning::kOutOfRange;
}

// Why the row is marked, as the message naming a dropped row says it: "not a number",
// "outside 100 to 800 MHz, a channel's range", "read as its leading number", "rounded to four
// decimals"; empty for kNone.
std::u16string RowWarningText(RowWarning warning);

// The tooltip of a marked row: RowWarningText, with how the text reads when a "." or the rest
// of its number explains it ("outside 100 to 800 MHz: 461.025 reads as 461025 here: write
// 461,025"); for kReadsShort the reading alone ("462,5 reads as 462 here: write 462.5"); for
// kRounded the value written ("470.00625 is written as 470.0063: the frequency list file keeps
// four decimals"), its values in `form` ("470,00625 is written as 470,0063: ..." where the
// locale writes ","). Empty for a row that is not marked.
std::u16string RowWarningTooltip(const std::u16string& text, NumberForm form = NumberForm::kFile);

// The valid frequencies as messages name them: "100 to 800 MHz".
std::u16string ValidFreqRangeText();

// A range of frequencies as messages name them: "100 to 1000 MHz".
std::u16string FreqRangeText(long double lowest, long double highest);

// Why a value is refused, naming which of the two ranges it misses, so that a message of the
// import and one of the file never seem to disagree: "outside 100 to 800 MHz, a channel's
// range", "outside 100 to 1000 MHz, the import's range".
std::u16string OutsideChannelRangeText();
std::u16string OutsideImportRangeText();

} // namespace rze
