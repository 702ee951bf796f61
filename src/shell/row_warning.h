#pragma once

#include <QString>
#include <string>

// Why a channel row that holds text is not a valid frequency. Pack and Save drop such rows, so
// the table marks them before that happens; their text is never changed.
namespace rze {

enum class RowWarning { kNone, kNotANumber, kOutOfRange };

// kNone for an empty text and for a valid frequency.
RowWarning RowWarningFor(const std::u16string& text);

// The tooltip of a marked row; empty for kNone.
QString RowWarningText(RowWarning warning);

} // namespace rze
