#pragma once

#include <optional>
#include <string_view>

// The floating parse behind StrToFloatWith, LocaleStrToFloat and StrToFloatOr, on a text whose
// thousands separators are already removed.
namespace rze {

inline bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// How a checked number becomes a long double; both give the same, correctly rounded value.
enum class DecimalConversion {
    // Up to 19 significant digits and a power of ten from -27 to 27: one exact division or
    // multiplication; anything else goes to the C library.
    ExactWhenPossible,
    // Always the C library's strtold (kept for comparing the two).
    LibraryOnly,
};

// The whole text as a number: spaces, an optional sign, digits with an optional decimal
// separator (at least one digit in all), an optional exponent ("E" or "e", optional sign,
// digits), spaces. nullopt for any other text and for a value too large for long double; a
// value too small for it becomes the nearest long double (a denormal or zero).
std::optional<long double>
ParseDecimal(std::u16string_view text, char16_t decimal,
             DecimalConversion conversion = DecimalConversion::ExactWhenPossible);

} // namespace rze
