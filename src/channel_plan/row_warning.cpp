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

std::u16string RowWarningText(RowWarning warning) {
    switch (warning) {
    case RowWarning::kNotANumber:
        return u"not a number";
    case RowWarning::kOutOfRange:
        return u"outside " + ValidFreqRangeText();
    case RowWarning::kNone:
        break;
    }
    return {};
}

std::u16string ValidFreqRangeText() {
    return FreqRangeText(kLowestValidFreq, kHighestValidFreq);
}

std::u16string FreqRangeText(long double lowest, long double highest) {
    // The bounds are whole numbers of MHz.
    return IntToZeroPadded(std::llround(lowest), 0) + u" to " +
           IntToZeroPadded(std::llround(highest), 0) + u" MHz";
}

} // namespace rze
