#include "frequency_line.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/text_routines.h"

#include <string>

namespace rze {

namespace {

// The channel number ends at the colon; the frequency at a space, a comma or a tab.
constexpr std::u16string_view kChannelEnd = u":";
constexpr std::u16string_view kFrequencyEnd = u" ,\t";

// Rows before the first channel of each bank; any letter but "M" and "H" means bank L.
int BankOffset(char16_t letter) {
    const std::size_t bank = kBankLetters.find(letter);
    return bank == std::u16string_view::npos ? 0 : static_cast<int>(bank) * kRowsPerBank;
}

// The kind of a line whose row lies in 1 to 27, from its value and its channel flag.
LineOutcome::Kind KindOf(long double value, char16_t flag) {
    if (flag != u'A' && flag != u'a') {
        return LineOutcome::Kind::NotActive;
    }
    return IsValidFreq(value) ? LineOutcome::Kind::SetsRow : LineOutcome::Kind::InvalidFreq;
}

// True when the row is named as the reader takes it: L, M or H (l is read as L too) and a
// channel number from 1 to 9.
bool NamedAsRead(char16_t letter, std::int32_t number) {
    const bool bank_as_read =
        letter == u'l' || kBankLetters.find(letter) != std::u16string_view::npos;
    return bank_as_read && number >= 1 && number <= kRowsPerBank;
}

} // namespace

// The line is read in place; only the two fields are copied out of it.
LineOutcome ClassifyLine(std::u16string_view line) {
    LineOutcome outcome;
    std::u16string_view rest = TrimView(line);
    if (rest.empty()) {
        return outcome;
    }
    outcome.text = rest;
    if (rest.front() == u';') {
        outcome.kind = LineOutcome::Kind::Comment;
        return outcome;
    }
    const char16_t letter = rest.front();
    rest.remove_prefix(1);
    const std::int32_t number = StrToIntOrZero(ExtractToken(rest, kChannelEnd));
    const std::int64_t row = std::int64_t{number} + BankOffset(letter);
    outcome.row = row;
    if (!IntInRange(row, kFirstChannelRow, kLastChannelRow)) {
        outcome.kind = LineOutcome::Kind::RowOutOfRange;
        return outcome;
    }
    outcome.name_misread = !NamedAsRead(letter, number);
    if (!outcome.name_misread && TrimView(rest) == kUnusedChannelField) {
        outcome.kind = LineOutcome::Kind::Unused;
        return outcome;
    }
    // The file always uses "." as decimal separator and no thousands separator.
    const long double value = StrToFloatWith(ExtractToken(rest, kFrequencyEnd), u'.', 0);
    outcome.value = value;
    outcome.kind = KindOf(value, FirstChar(rest));
    return outcome;
}

std::u16string WrittenFrequencyText(long double value) {
    return FileDecimalsText(value, NumberForm::kFile);
}

bool LooksLikeUtf16(std::u16string_view line) {
    // FF FE and FE FF as Windows-1252 shows them; other code pages are caught by the NULs.
    if (line.starts_with(u"\u00FF\u00FE") || line.starts_with(u"\u00FE\u00FF")) {
        return true;
    }
    if (line.size() < 2) {
        return false;
    }
    // The reader has trimmed the NULs at the ends: the line starts with a character.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((line[i] == u'\0') != (i % 2 == 1)) {
            return false;
        }
    }
    return true;
}

} // namespace rze
