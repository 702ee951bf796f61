/*
 * Words the note that a text reads as another number, shortening that number with ShortNumberText.
 */
#include "reading_note.h"

#include "base/phrase.h"
#include "text_routines.h"

#include <cmath>

namespace rze {

std::u16string ShortNumberText(long double value) {
    if (value == std::floor(value)) {
        return FormatFixed(value, 0);
    }
    // Not whole: four decimals, then trailing zeros dropped, so 461.025 gives "461.0250" and then
    // "461.025".
    std::u16string text = FormatFixed(value, 4);
    while (!text.empty() && text.back() == u'0') {
        text.pop_back();
    }
    return text;
}

std::u16string ReadingNote(std::u16string_view trimmed, long double here,
                           std::u16string_view advice) {
    if (std::isnan(here)) {
        return Say(RZE_PHRASE("ReadingNote", "%1 reads as no number here: %2"), {trimmed, advice});
    }
    return Say(RZE_PHRASE("ReadingNote", "%1 reads as %2 here: %3"),
               {trimmed, ShortNumberText(here), advice});
}

} // namespace rze
