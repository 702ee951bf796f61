#include "frequency_line.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/decimal_parse.h"
#include "channel_plan/text_routines.h"
#include "channel_plan/text_views.h"

#include <optional>
#include <utility>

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

// The common line, such as "L1:461.0250,A", in one pass: no blank at either end, a bank letter,
// one or two digits, ":", digits with at most one "." among them (19 digits at most), ",", and
// no space after that. For such a line the general steps below come to the same: the trims
// change nothing, the channel field is the digits, and with no space on the line the comma
// ends the frequency field. Any other line is left to them (nullopt).
std::optional<LineOutcome> ClassifyPlainLine(std::u16string_view line) {
    if (!kHasExactDecimalConversion || line.size() < 4 || IsBlank(line.front()) ||
        line.front() == u';' || IsBlank(line.back())) {
        return std::nullopt;
    }
    const char16_t* p = line.data();
    const char16_t* const end = p + line.size();
    const int offset = BankOffset(*p++);
    // At least three characters follow the bank letter, so the two below are there.
    if (!IsDecimalDigit(*p)) {
        return std::nullopt;
    }
    int channel = *p++ - u'0';
    if (IsDecimalDigit(*p)) {
        channel = channel * 10 + (*p++ - u'0');
    }
    if (*p++ != u':') {
        return std::nullopt;
    }
    LineOutcome outcome;
    outcome.row = channel + offset;
    if (!IntInRange(outcome.row, kFirstChannelRow, kLastChannelRow)) {
        outcome.kind = LineOutcome::Kind::RowOutOfRange;
        return outcome;
    }
    if (p == end || !IsDecimalDigit(*p)) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    std::size_t digit_count = 0;
    std::size_t fraction_digits = 0;
    bool in_fraction = false;
    for (; p != end; ++p) {
        if (IsDecimalDigit(*p)) {
            digits = digits * 10 + static_cast<std::uint64_t>(*p - u'0');
            ++digit_count;
            fraction_digits += in_fraction ? 1 : 0;
        } else if (*p == u'.' && !in_fraction) {
            in_fraction = true;
        } else {
            break;
        }
    }
    if (p == end || *p != u',' || digit_count > kMaxExactDecimalDigits) {
        return std::nullopt;
    }
    const std::u16string_view remainder(p + 1, static_cast<std::size_t>(end - p - 1));
    if (remainder.find(u' ') != std::u16string_view::npos) {
        return std::nullopt;
    }
    outcome.value = ExactDecimalValue(digits, fraction_digits);
    outcome.kind = KindOf(outcome.value, FirstChar(remainder));
    return outcome;
}

} // namespace

// Every step reads the line in place: a file may hold millions of lines.
LineOutcome ClassifyLine(std::u16string_view line) {
    if (std::optional<LineOutcome> plain = ClassifyPlainLine(line)) {
        return std::move(*plain);
    }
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
    outcome.kind = KindOf(value, FirstChar(rest));
    return outcome;
}

} // namespace rze
