/*
 * Reads a trimmed text twice, once with "." as the decimal separator and once the locale's way. A
 * note is built only when the locale's separator is not ".", the "." reading lies in the import's
 * range and the two readings differ. The note suggests the text with each "." replaced by the
 * locale's separator.
 */
#include "dot_misreading.h"

#include "base/errors.h"
#include "base/number_separators.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_table.h"
#include "reading_note.h"
#include "text_routines.h"

#include <limits>

namespace rze {

namespace {

// The widest range of frequencies the program takes in (the import's).
constexpr long double kLowest = 100;
constexpr long double kHighest = 1000;

} // namespace

std::u16string DotMisreadingNote(std::u16string_view text) {
    const char16_t decimal = DecimalSeparatorChar();
    if (decimal == u'.') {
        return {};
    }
    const std::u16string trimmed = Trim(text);
    if (trimmed.find(u'.') == std::u16string::npos) {
        return {};
    }
    long double with_dot = 0;
    try {
        with_dot = StrToFloatWith(trimmed, u'.', 0);
    } catch (const ConversionError&) {
        return {};
    }
    if (!FloatInRange(with_dot, kLowest, kHighest)) {
        return {};
    }
    // NaN as the fallback differs from any with_dot, so a text the locale cannot read still gets a
    // note, which says it reads as no number.
    const long double here = StrToFloatOr(trimmed, std::numeric_limits<long double>::quiet_NaN());
    if (here == with_dot) {
        return {};
    }
    std::u16string suggestion = trimmed;
    for (char16_t& c : suggestion) {
        if (c == u'.') {
            c = decimal;
        }
    }
    return ReadingNote(trimmed, here, Say(RZE_PHRASE("DotMisreading", "write %1"), {suggestion}));
}

} // namespace rze
