/*
 * Classifies a row's frequency text and words its warning. RowWarningFor reads the text as the
 * table does and picks one warning, and RowWarningText names it. RowWarningTooltip adds an
 * explanation from DotMisreadingNote or ShortReadingNote, or, for rounding, the value before and
 * after. The range texts name the channel range and the import range in one wording.
 */
#include "row_warning.h"

#include "base/phrase.h"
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
    // The checks run in order and the first match wins: a text that reads short but lies outside
    // the channel range is marked out of range, and rounding is checked only for a number read
    // whole.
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
        return Say(RZE_PHRASE("RowWarning", "not a number"));
    case RowWarning::kOutOfRange:
        return OutsideChannelRangeText();
    case RowWarning::kReadsShort:
        return Say(RZE_PHRASE("RowWarning", "read as its leading number"));
    case RowWarning::kRounded:
        return Say(RZE_PHRASE("RowWarning", "rounded to four decimals"));
    case RowWarning::kNone:
        break;
    }
    return {};
}

std::u16string RowWarningTooltip(const std::u16string& text, NumberForm form) {
    const RowWarning warning = RowWarningFor(text);
    if (warning == RowWarning::kNone) {
        return {};
    }
    if (warning == RowWarning::kRounded) {
        // kRounded means the text reads as a number, so the 0 fallback is not reached.
        const long double value = StrToFloatOr(Trim(text), 0);
        return Say(RZE_PHRASE("RowWarning",
                              "%1 is written as %2: the frequency list file keeps four decimals"),
                   {FrequencyTextIn(value, form), FileDecimalsText(value, form)});
    }
    // The dot note comes before the short-reading note. For kReadsShort the note is never empty,
    // because ShortReadingNote fills it whenever the dot note is empty.
    std::u16string note = DotMisreadingNote(text);
    if (note.empty()) {
        note = ShortReadingNote(text);
    }
    if (warning == RowWarning::kReadsShort) {
        return note;
    }
    return note.empty() ? RowWarningText(warning)
                        : Say(RZE_PHRASE("RowWarning", "%1: %2"), {RowWarningText(warning), note});
}

std::u16string ValidFreqRangeText() {
    return FreqRangeText(kLowestValidFreq, kHighestValidFreq);
}

std::u16string FreqRangeText(long double lowest, long double highest) {
    // The bounds are whole numbers of MHz.
    return Say(RZE_PHRASE("RowWarning", "%1 to %2 MHz"),
               {DecimalText(std::llround(lowest)), DecimalText(std::llround(highest))});
}

std::u16string OutsideChannelRangeText() {
    return Say(RZE_PHRASE("RowWarning", "outside %1, a channel's range"), {ValidFreqRangeText()});
}

std::u16string OutsideImportRangeText() {
    return Say(RZE_PHRASE("RowWarning", "outside %1, the import's range"),
               {FreqRangeText(kLowestImported, kHighestImported)});
}

} // namespace rze
