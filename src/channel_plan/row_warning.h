#pragma once

#include <string>

// Why a channel row that holds text is not a valid frequency. Pack and Save drop such rows, so
// the editor marks them before that happens and names them when it drops them; their text is
// never changed.
namespace rze {

enum class RowWarning { kNone, kNotANumber, kOutOfRange };

// kNone for an empty text and for a valid frequency.
RowWarning RowWarningFor(const std::u16string& text);

// Why the row is marked, as its tooltip and the message naming a dropped row say it: "not a
// number", "outside 100 to 800 MHz"; empty for kNone.
std::u16string RowWarningText(RowWarning warning);

// The valid frequencies as messages name them: "100 to 800 MHz".
std::u16string ValidFreqRangeText();

// A range of frequencies as messages name them: "100 to 1000 MHz".
std::u16string FreqRangeText(long double lowest, long double highest);

} // namespace rze
