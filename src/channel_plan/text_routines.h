#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text and number routines shared by the table, the frequency list file and the import.
// Positions count from 1; a blank is any character of code 32 or less.
namespace rze {

bool IsBlank(char16_t c);

// S without blanks at both ends.
std::u16string Trim(std::u16string_view s);

// The i-th character of S (i >= 1), or a space past its end.
char16_t CharAtOrSpace(std::u16string_view s, int i);

// CharAtOrSpace(S, 1).
char16_t FirstChar(std::u16string_view s);

// True when x lies between a and b, both included, whatever their order.
bool FloatInRange(long double x, long double a, long double b);
bool IntInRange(std::int64_t x, std::int64_t a, std::int64_t b);

// S with "0" put in front until it is n characters long.
std::u16string PadZerosLeft(std::u16string s, int n);

// The decimal text of v padded with zeros in front (sign included) to n characters.
std::u16string IntToZeroPadded(std::int64_t v, int n);

// The default delimiter set of ExtractToken: space, ";", "," and tab.
inline constexpr std::u16string_view kDefaultTokenDelimiters = u" ;,\t";

// Cuts the next token from the front of S and leaves the rest in S; an empty D selects the
// default delimiters. The delimiter that wins is the earliest one in D found anywhere in S.
std::u16string ExtractToken(std::u16string& s, std::u16string_view delimiters);

// S with every occurrence of old replaced by new, searching again from the start after each
// replacement; unchanged when old is empty or occurs in new.
std::u16string ReplaceAllText(std::u16string_view s, std::u16string_view old_text,
                              std::u16string_view new_text);

// The leading run of "$+-0123456789ABCDEFabcdef" of S, trimmed and without thousands separators.
std::u16string DigitRunText(std::u16string_view s);

// The leading run of "+-0123456789" and the decimal separator of S, trimmed and without
// thousands separators.
std::u16string NumericPrefix(std::u16string_view s);

// The leading integer of S (decimal, or hexadecimal after "$"); 0 on any failure.
std::int32_t StrToIntOrZero(std::u16string_view s);

// S as a number with the given separators; raises ConversionError.
long double StrToFloatWith(std::u16string_view s, char16_t decimal, char16_t thousands);

// S as a number with the locale's separators; raises ConversionError.
long double LocaleStrToFloat(std::u16string_view s);

// The leading number of S, or d when it has none.
long double StrToFloatOr(std::u16string_view s, long double d);

// x in fixed-point with n decimals and the given decimal separator, no thousands separators.
std::u16string FormatFixedWith(long double x, int n, char16_t decimal);

// x in fixed-point with n decimals and the locale's decimal separator.
std::u16string FormatFixed(long double x, int n);

} // namespace rze
