#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// The floating parse behind StrToFloatWith, LocaleStrToFloat and StrToFloatOr, on a text whose
// thousands separators are already removed.
namespace rze {

inline bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Up to this many digits, a number is one exact division away from its value where long double
// holds every integer below 2^64 (x87 extended precision): ParseDecimal's fast conversion.
inline constexpr std::size_t kMaxExactDecimalDigits = 19;
inline constexpr bool kHasExactDecimalConversion = std::numeric_limits<long double>::digits >= 64;

// Digits / 10^fraction_digits, rounded once: the value ParseDecimal gives for a number without
// sign and exponent whose at most kMaxExactDecimalDigits digits read as the integer `digits`,
// with `fraction_digits` of them after the separator. Only where kHasExactDecimalConversion.
long double ExactDecimalValue(std::uint64_t digits, std::size_t fraction_digits);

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
