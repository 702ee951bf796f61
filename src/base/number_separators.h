#pragma once

namespace rze {

// The decimal and thousands separators of the user's regional settings. The program fills
// them once at start; every parse and format of numbers in table texts reads them.
struct NumberSeparators {
    char16_t decimal = u'.';
    char16_t thousands = u','; // 0 where the locale groups no digits
};

void SetNumberSeparators(NumberSeparators separators);
NumberSeparators CurrentNumberSeparators();

char16_t DecimalSeparatorChar();
char16_t ThousandSeparatorChar();

} // namespace rze
