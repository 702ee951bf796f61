/*
 * Sorts a channel row's text into blank or valid, not a number, or out of range, and gives each
 * kind its tooltip text.
 */
#include "row_warning.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"

#include <cmath>
#include <limits>

namespace rze {

RowWarning RowWarningFor(const std::u16string& text) {
    const std::u16string trimmed = Trim(text);
    if (trimmed.empty()) {
        return RowWarning::kNone;
    }
    // The same reading as the table's row value, with "no number" told apart from 0.
    const long double value = StrToFloatOr(trimmed, std::numeric_limits<long double>::quiet_NaN());
    if (std::isnan(value)) {
        return RowWarning::kNotANumber;
    }
    return IsValidFreq(value) ? RowWarning::kNone : RowWarning::kOutOfRange;
}

QString RowWarningText(RowWarning warning) {
    switch (warning) {
    case RowWarning::kNotANumber:
        return QStringLiteral("not a number");
    case RowWarning::kOutOfRange:
        return QStringLiteral("outside 100 to 800 MHz");
    case RowWarning::kNone:
        break;
    }
    return {};
}

} // namespace rze
