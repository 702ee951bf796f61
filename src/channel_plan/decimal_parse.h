#pragma once

#include <optional>
#include <string_view>

// The floating parse behind StrToFloatWith, LocaleStrToFloat and StrToFloatOr, on a text whose
// thousands separators are already removed.
namespace rze {

inline bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The whole text as a number: spaces, an optional sign, digits with an optional decimal
// separator (at least one digit in all), an optional exponent ("E" or "e", optional sign,
// digits), spaces. nullopt for any other text and for a value too large for long double; a
// value too small for it becomes the nearest long double (a denormal or zero).
std::optional<long double> ParseDecimal(std::u16string_view text, char16_t decimal);

} // namespace rze
