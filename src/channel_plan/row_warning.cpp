#include "row_warning.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/dot_misreading.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/short_reading.h"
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
    if (!IsValidFreq(value)) {
        return RowWarning::kOutOfRange;
    }
    if (ReadsShort(trimmed)) {
        return RowWarning::kReadsShort;
    }
    return FileDecimalsRound(value) ? RowWarning::kRounded : RowWarning::kNone;
}

std::u16string RowWarningText(RowWarning warning) {
    switch (warning) {
    case RowWarning::kNotANumber:
        return u"not a number";
    case RowWarning::kOutOfRange:
        return OutsideChannelRangeText();
    case RowWarning::kReadsShort:
        return u"read as its leading number";
    case RowWarning::kRounded:
        return u"rounded to four decimals";
    case RowWarning::kNone:
        break;
    }
    return {};
}

std::u16string RowWarningTooltip(const std::u16string& text) {
    const RowWarning warning = RowWarningFor(text);
    if (warning == RowWarning::kNone) {
        return {};
    }
    if (warning == RowWarning::kRounded) {
        const long double value = StrToFloatOr(Trim(text), 0);
        return FrequencyTextWith(value, u'.') + u" is written as " +
               FormatFixedWith(value, kFileDecimals, u'.') +
               u": the frequency list file keeps four decimals";
    }
    std::u16string note = DotMisreadingNote(text);
    if (note.empty()) {
        note = ShortReadingNote(text);
    }
    if (warning == RowWarning::kReadsShort) {
        return note;
    }
    return note.empty() ? RowWarningText(warning) : RowWarningText(warning) + u": " + note;
}

std::u16string ValidFreqRangeText() {
    return FreqRangeText(kLowestValidFreq, kHighestValidFreq);
}

std::u16string FreqRangeText(long double lowest, long double highest) {
    // The bounds are whole numbers of MHz.
    return DecimalText(std::llround(lowest)) + u" to " + DecimalText(std::llround(highest)) +
           u" MHz";
}

std::u16string OutsideChannelRangeText() {
    return u"outside " + ValidFreqRangeText() + u", a channel's range";
}

std::u16string OutsideImportRangeText() {
    return u"outside " + FreqRangeText(kLowestImported, kHighestImported) + u", the import's range";
}

} // namespace rze
