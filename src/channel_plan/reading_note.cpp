#include "reading_note.h"

#include "text_routines.h"

#include <cmath>

namespace rze {

std::u16string ShortNumberText(long double value) {
    if (value == std::floor(value)) {
        return FormatFixed(value, 0);
    }
    std::u16string text = FormatFixed(value, 4);
    while (!text.empty() && text.back() == u'0') {
        text.pop_back();
    }
    return text;
}

std::u16string ReadingNote(std::u16string_view trimmed, long double here,
                           std::u16string_view advice) {
    const std::u16string reading = std::isnan(here) ? u"no number" : ShortNumberText(here);
    return std::u16string(trimmed) + u" reads as " + reading + u" here: " + std::u16string(advice);
}

} // namespace rze
