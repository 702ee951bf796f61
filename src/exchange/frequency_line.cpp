#include "frequency_line.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"

namespace rze {

namespace {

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

LineOutcome ClassifyLine(std::u16string_view line) {
    LineOutcome outcome;
    std::u16string rest = Trim(line);
    if (rest.empty()) {
        return outcome;
    }
    if (rest.front() == u';') {
        outcome.kind = LineOutcome::Kind::Comment;
        return outcome;
    }
    const int offset = BankOffset(rest.front());
    rest.erase(0, 1);
    const std::int64_t row = std::int64_t{StrToIntOrZero(ExtractToken(rest, u":"))} + offset;
    outcome.row = row;
    if (!IntInRange(row, kFirstChannelRow, kLastChannelRow)) {
        outcome.kind = LineOutcome::Kind::RowOutOfRange;
        return outcome;
    }
    // The file always uses "." as decimal separator and no thousands separator.
    outcome.value = StrToFloatWith(ExtractToken(rest, u" ,\t"), u'.', 0);
    const char16_t flag = FirstChar(rest);
    if (flag != u'A' && flag != u'a') {
        outcome.kind = LineOutcome::Kind::NotActive;
    } else if (!IsValidFreq(outcome.value)) {
        outcome.kind = LineOutcome::Kind::InvalidFreq;
    } else {
        outcome.kind = LineOutcome::Kind::SetsRow;
    }
    return outcome;
}

} // namespace rze
