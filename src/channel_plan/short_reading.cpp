#include "short_reading.h"

#include "base/number_separators.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "decimal_parse.h"
#include "reading_note.h"
#include "text_routines.h"

#include <cmath>
#include <limits>

namespace rze {

namespace {

// What may stand between two parts of one number as people write it: either decimal mark,
// the apostrophe and the spaces that group digits.
constexpr std::u16string_view kNumberGaps = u".,' \u00A0\u2009\u202F";

long double LeadingNumber(std::u16string_view trimmed) {
    return StrToFloatOr(trimmed, std::numeric_limits<long double>::quiet_NaN());
}

bool GoesOnAfterNumber(std::u16string_view trimmed) {
    const std::u16string_view rest = trimmed.substr(NumericPrefixLength(trimmed));
    const std::size_t digit = rest.find_first_not_of(kNumberGaps);
    return digit != 0 && digit != std::u16string_view::npos && IsDecimalDigit(rest[digit]);
}

bool ReadsShortTrimmed(std::u16string_view trimmed) {
    return !std::isnan(LeadingNumber(trimmed)) && GoesOnAfterNumber(trimmed);
}

// The text with the other decimal mark written as the locale's, when that makes it one whole
// number; else empty.
std::u16string WithLocaleMark(std::u16string_view trimmed) {
    const char16_t decimal = DecimalSeparatorChar();
    const char16_t other = decimal == u'.' ? u',' : u'.';
    if (trimmed.find(other) == std::u16string_view::npos) {
        return {};
    }
    std::u16string rewritten(trimmed);
    for (char16_t& c : rewritten) {
        if (c == other) {
            c = decimal;
        }
    }
    if (std::isnan(LeadingNumber(rewritten)) || GoesOnAfterNumber(rewritten)) {
        return {};
    }
    return rewritten;
}

} // namespace

bool ReadsShort(std::u16string_view text) {
    return ReadsShortTrimmed(TrimView(text));
}

std::u16string ShortReadingNote(std::u16string_view text) {
    const std::u16string_view trimmed = TrimView(text);
    if (!ReadsShortTrimmed(trimmed)) {
        return {};
    }
    const std::u16string rewritten = WithLocaleMark(trimmed);
    const std::u16string advice =
        rewritten.empty()
            ? Say(RZE_PHRASE("ShortReading", "write one number, with \"%1\" before its decimals"),
                  {std::u16string(1, DecimalSeparatorChar())})
            : Say(RZE_PHRASE("ShortReading", "write %1"), {rewritten});
    return ReadingNote(trimmed, LeadingNumber(trimmed), advice);
}

} // namespace rze
