#pragma once

#include "base/text_basics.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text and number routines shared by the table, the frequency list file and the import.
// Positions count from 1; a blank is any character of code 32 or less.
namespace rze {

namespace range_detail {
// The bounds of FloatInRange and IntInRange in order; on equal values either is returned.
inline long double MinFloat(long double a, long double b) {
    return b < a ? b : a;
}
inline long double MaxFloat(long double a, long double b) {
    return b > a ? b : a;
}
inline std::int64_t MinInt(std::int64_t a, std::int64_t b) {
    return b < a ? b : a;
}
inline std::int64_t MaxInt(std::int64_t a, std::int64_t b) {
    return b > a ? b : a;
}
} // namespace range_detail

// True when x lies between a and b, both included, whatever their order. Inline, as the file
// reader asks for every line.
inline bool FloatInRange(long double x, long double a, long double b) {
    return range_detail::MinFloat(a, b) <= x && x <= range_detail::MaxFloat(a, b);
}
inline bool IntInRange(std::int64_t x, std::int64_t a, std::int64_t b) {
    return range_detail::MinInt(a, b) <= x && x <= range_detail::MaxInt(a, b);
}

// The default delimiter set of ExtractToken: space, ";", "," and tab.
inline constexpr std::u16string_view kDefaultTokenDelimiters = u" ;,\t";

// Cuts the next token from the front of S and leaves the rest in S; an empty D selects the
// default delimiters. The delimiter that wins is the earliest one in D found anywhere in S. S is
// a view that is only moved forward, never copied: cutting a whole text with one delimiter
// costs time in proportion to the text.
std::u16string ExtractToken(std::u16string_view& s, std::u16string_view delimiters);

// S with every occurrence of old replaced by new, searching again from the start after each
// replacement; unchanged when old is empty or occurs in new. Done in one pass with the same
// result: the time grows linearly with the length of S plus all the text inserted.
std::u16string ReplaceAllText(std::u16string_view s, std::u16string_view old_text,
                              std::u16string_view new_text);

// The leading run of "$+-0123456789ABCDEFabcdef" of S, trimmed and without thousands separators.
std::u16string DigitRunText(std::u16string_view s);

// The leading run of "+-0123456789" and the decimal separator of S, trimmed and without
// thousands separators.
std::u16string NumericPrefix(std::u16string_view s);

// How many characters of trimmed S that run takes, thousands separators included: the number
// StrToFloatOr reads ends there.
std::size_t NumericPrefixLength(std::u16string_view s);

// The leading integer of S (decimal, or hexadecimal after "$"); 0 on any failure, a value
// outside the signed 32-bit range included (also in hexadecimal: "$80000000" gives 0).
std::int32_t StrToIntOrZero(std::u16string_view s);

// S as a number with the given separators; raises ConversionError. Every thousands separator
// is removed first; thousands = 0 means there is none (nothing is removed). Then the whole text
// must be: spaces, an optional sign, digits with an optional decimal separator (at least one
// digit in all), an optional exponent ("E" or "e", optional sign, digits), spaces. A value too
// large for long double is refused; a value too small for it is accepted as the nearest long
// double (a denormal or zero).
long double StrToFloatWith(std::u16string_view s, char16_t decimal, char16_t thousands);

// S as a number with the locale's separators; raises ConversionError.
long double LocaleStrToFloat(std::u16string_view s);

// The leading number of S, or d when it has none.
long double StrToFloatOr(std::u16string_view s, long double d);

// x in fixed-point with n decimals (n is held to 0..18) and the given decimal separator, no
// thousands separators. The exact binary value is rounded half away from zero, to n decimals
// and to at most 18 significant digits (further digits are written as zeros). A value whose
// integer part needs more than 18 digits is written as 18 significant digits in scientific
// notation ("1.5E+20"). No "-" is written for a value that rounds to zero. NaN and infinities
// are written "NAN", "INF" and "-INF".
std::u16string FormatFixedWith(long double x, int n, char16_t decimal);

// x in fixed-point with n decimals and the locale's decimal separator.
std::u16string FormatFixed(long double x, int n);

} // namespace rze
