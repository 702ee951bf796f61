#include "frequency_line.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"

#include <string>

namespace rze {

namespace {

// The channel number ends at the colon; the frequency at a space, a comma or a tab.
constexpr std::u16string_view kChannelEnd = u":";
constexpr std::u16string_view kFrequencyEnd = u" ,\t";

// Rows before the first channel of each bank; any letter but "M" and "H" means bank L.
int BankOffset(char16_t letter) {
    switch (letter) {
    case u'H':
        return 2 * kRowsPerBank;
    case u'M':
        return kRowsPerBank;
    default:
        return 0;
    }
}

// The kind of a line whose row lies in 1 to 27, from its value and its channel flag.
LineOutcome::Kind KindOf(long double value, char16_t flag) {
    if (flag != u'A' && flag != u'a') {
        return LineOutcome::Kind::NotActive;
    }
    return IsValidFreq(value) ? LineOutcome::Kind::SetsRow : LineOutcome::Kind::InvalidFreq;
}

} // namespace

// The line is read in place; only the two fields are copied out of it.
LineOutcome ClassifyLine(std::u16string_view line) {
    LineOutcome outcome;
    std::u16string_view rest = TrimView(line);
    if (rest.empty()) {
        return outcome;
    }
    if (rest.front() == u';') {
        outcome.kind = LineOutcome::Kind::Comment;
        return outcome;
    }
    const int offset = BankOffset(rest.front());
    rest.remove_prefix(1);
    const std::int64_t row = std::int64_t{StrToIntOrZero(ExtractToken(rest, kChannelEnd))} + offset;
    outcome.row = row;
    if (!IntInRange(row, kFirstChannelRow, kLastChannelRow)) {
        outcome.kind = LineOutcome::Kind::RowOutOfRange;
        return outcome;
    }
    // The file always uses "." as decimal separator and no thousands separator.
    const long double value = StrToFloatWith(ExtractToken(rest, kFrequencyEnd), u'.', 0);
    outcome.value = value;
    outcome.kind = KindOf(value, FirstChar(rest));
    return outcome;
}

} // namespace rze
