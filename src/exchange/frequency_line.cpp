#include "frequency_line.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "channel_plan/text_views.h"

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

} // namespace

LineOutcome InterpretLine(std::u16string_view line) {
    LineOutcome outcome = ClassifyLine(line);
    if (outcome.kind == LineOutcome::Kind::SetsRow) {
        outcome.text = FormatFixed(outcome.value, 4);
    }
    return outcome;
}

// Every step reads the line in place: a file may hold millions of lines.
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
    std::u16string storage; // holds a field only when it was written in single quotes
    const std::int64_t row =
        std::int64_t{StrToIntOrZero(ExtractTokenView(rest, kChannelEnd, storage))} + offset;
    outcome.row = row;
    if (!IntInRange(row, kFirstChannelRow, kLastChannelRow)) {
        outcome.kind = LineOutcome::Kind::RowOutOfRange;
        return outcome;
    }
    // The file always uses "." as decimal separator and no thousands separator.
    const long double value =
        StrToFloatWith(ExtractTokenView(rest, kFrequencyEnd, storage), u'.', 0);
    outcome.value = value;
    const char16_t flag = FirstChar(rest);
    if (flag != u'A' && flag != u'a') {
        outcome.kind = LineOutcome::Kind::NotActive;
    } else if (!IsValidFreq(value)) {
        outcome.kind = LineOutcome::Kind::InvalidFreq;
    } else {
        outcome.kind = LineOutcome::Kind::SetsRow;
    }
    return outcome;
}

} // namespace rze
