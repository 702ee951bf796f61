/*
 * Formats frequencies with FormatFixedWith in a chosen decimal mark. The full text keeps up to 18
 * significant digits, cut back to no fewer than four decimals, and the file text rounds to the
 * four decimals the file keeps. FileDecimalsRound compares the two in the file's form to tell
 * whether saving changes a value.
 */
#include "frequency_text.h"

#include "base/number_separators.h"
#include "text_routines.h"

#include <cstddef>

namespace rze {

namespace {

// The most decimals FormatFixedWith writes; it keeps 18 significant digits of them.
constexpr int kMostDecimals = 18;

} // namespace

std::u16string FrequencyTextWith(long double value, char16_t decimal) {
    std::u16string text = FormatFixedWith(value, kMostDecimals, decimal);
    const std::size_t point = text.find(decimal);
    if (point == std::u16string::npos) {
        return text; // scientific notation, NAN or INF
    }
    // Trailing zeros go only past the fourth decimal: 461.025 keeps "461.0250", 470.00625 keeps
    // "470.00625".
    const std::size_t shortest = point + 1 + kFileDecimals;
    std::size_t end = text.size();
    while (end > shortest && text[end - 1] == u'0') {
        --end;
    }
    text.resize(end);
    return text;
}

std::u16string FrequencyText(long double value) {
    return FrequencyTextWith(value, DecimalSeparatorChar());
}

char16_t DecimalMarkOf(NumberForm form) {
    return form == NumberForm::kLocale ? DecimalSeparatorChar() : u'.';
}

std::u16string FrequencyTextIn(long double value, NumberForm form) {
    return FrequencyTextWith(value, DecimalMarkOf(form));
}

std::u16string FileDecimalsText(long double value, NumberForm form) {
    return FormatFixedWith(value, kFileDecimals, DecimalMarkOf(form));
}

std::u16string FileFormTextIn(std::u16string_view text, NumberForm form) {
    std::u16string said(text);
    for (char16_t& c : said) {
        if (c == u'.') {
            c = DecimalMarkOf(form);
        }
    }
    return said;
}

bool FileDecimalsRound(long double value) {
    // 470.00625 gives "470.00625" against "470.0063", so true; 461.025 gives "461.0250" both ways.
    return FrequencyTextWith(value, u'.') != FileDecimalsText(value, NumberForm::kFile);
}

} // namespace rze
