// The number routines of text_routines.h: ranges, integer and floating parses, fixed-point text.
#include "errors.h"
#include "exact_decimal.h"
#include "number_separators.h"
#include "text_routines.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace rze {

namespace {

long double MinFloat(long double a, long double b) {
    return b < a ? b : a;
}
long double MaxFloat(long double a, long double b) {
    return b > a ? b : a;
}
std::int64_t MinInt(std::int64_t a, std::int64_t b) {
    return b < a ? b : a;
}
std::int64_t MaxInt(std::int64_t a, std::int64_t b) {
    return b > a ? b : a;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

int HexValue(char16_t c) {
    if (IsDigit(c)) {
        return c - u'0';
    }
    return (c >= u'a' ? c - u'a' : c - u'A') + 10;
}

bool IsIntegerLiteralChar(char16_t c) {
    return c == u'$' || c == u'+' || c == u'-' || IsHexDigit(c);
}

std::u16string WithoutSeparator(std::u16string_view s, char16_t separator) {
    return ReplaceAllText(s, std::u16string_view(&separator, 1), {});
}

template <typename Keep> std::u16string TrimmedLeadingRun(std::u16string_view s, Keep keep) {
    const std::u16string text = WithoutSeparator(Trim(s), ThousandSeparatorChar());
    const auto end = std::find_if_not(text.begin(), text.end(), keep);
    return std::u16string(text.begin(), end);
}

// A run of digits starting at `at`; returns where it ends.
std::size_t SkipDigits(std::u16string_view s, std::size_t at) {
    while (at < s.size() && IsDigit(s[at])) {
        ++at;
    }
    return at;
}

std::optional<std::int32_t> ParseInt32(std::u16string_view t) {
    std::size_t at = 0;
    const bool negative = at < t.size() && t[at] == u'-';
    if (at < t.size() && (t[at] == u'-' || t[at] == u'+')) {
        ++at;
    }
    const bool hex = at < t.size() && t[at] == u'$';
    if (hex) {
        ++at;
    }
    if (at == t.size()) {
        return std::nullopt;
    }
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; at < t.size(); ++at) {
        const char16_t c = t[at];
        if (hex ? !IsHexDigit(c) : !IsDigit(c)) {
            return std::nullopt;
        }
        magnitude = magnitude * (hex ? 16 : 10) + HexValue(c);
        if (magnitude > kLimit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value >= kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Converts a checked decimal number: sign, significant digits, power of ten. The text handed
// to strtold has no decimal point, so the C library's locale cannot change its meaning.
std::optional<long double> ConvertDecimal(bool negative, const std::string& digits,
                                          std::int64_t power) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return negative ? -0.0L : 0.0L;
    }
    const std::int64_t order = power + static_cast<std::int64_t>(digits.size());
    // Far outside the range of long double (about 1e-4951 to 1.2e4932) the answer is known,
    // and the exponent stays small enough to print.
    if (order > 5000) {
        return std::nullopt;
    }
    if (order < -5000) {
        return negative ? -0.0L : 0.0L;
    }
    std::string text = negative ? "-" : "";
    text.append(digits, first);
    text += 'e';
    text += std::to_string(power);
    errno = 0;
    const long double value = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    return value; // an underflow keeps strtold's denormal or zero
}

// Spaces, sign, digits with an optional decimal separator, optional exponent, spaces.
std::optional<long double> ParseFloat(std::u16string_view t, char16_t decimal) {
    std::size_t at = 0;
    while (at < t.size() && t[at] == u' ') {
        ++at;
    }
    const bool negative = at < t.size() && t[at] == u'-';
    if (at < t.size() && (t[at] == u'-' || t[at] == u'+')) {
        ++at;
    }
    std::string digits;
    const std::size_t integer_end = SkipDigits(t, at);
    digits.append(t.begin() + static_cast<std::ptrdiff_t>(at),
                  t.begin() + static_cast<std::ptrdiff_t>(integer_end));
    at = integer_end;
    std::int64_t power = 0;
    if (at < t.size() && t[at] == decimal) {
        const std::size_t fraction_end = SkipDigits(t, at + 1);
        digits.append(t.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      t.begin() + static_cast<std::ptrdiff_t>(fraction_end));
        power = -static_cast<std::int64_t>(fraction_end - at - 1);
        at = fraction_end;
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    if (at < t.size() && (t[at] == u'E' || t[at] == u'e')) {
        ++at;
        const bool negative_exponent = at < t.size() && t[at] == u'-';
        if (at < t.size() && (t[at] == u'-' || t[at] == u'+')) {
            ++at;
        }
        const std::size_t exponent_end = SkipDigits(t, at);
        if (exponent_end == at) {
            return std::nullopt;
        }
        // Held at a bound far beyond any range the digits could make up for.
        constexpr std::int64_t kBound = 1'000'000'000'000'000;
        std::int64_t exponent = 0;
        for (; at < exponent_end; ++at) {
            exponent = std::min(exponent * 10 + (t[at] - u'0'), kBound);
        }
        power += negative_exponent ? -exponent : exponent;
    }
    while (at < t.size() && t[at] == u' ') {
        ++at;
    }
    if (at != t.size()) {
        return std::nullopt;
    }
    return ConvertDecimal(negative, digits, power);
}

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// 18 significant digits of a value of 19 or more integer digits: "1.5E+20".
std::u16string Scientific(bool negative, const ExactDecimal& exact, char16_t decimal) {
    std::string digits = RoundDigits(exact.digits, 18);
    int exponent = exact.exponent - 1;
    if (digits.size() > 18) {
        digits.pop_back();
        ++exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    std::u16string text = negative ? u"-" : u"";
    text += static_cast<char16_t>(digits[0]);
    if (digits.size() > 1) {
        text += decimal;
        text += Ascii(digits.substr(1));
    }
    return text + u"E+" + Ascii(std::to_string(exponent));
}

} // namespace

bool FloatInRange(long double x, long double a, long double b) {
    return MinFloat(a, b) <= x && x <= MaxFloat(a, b);
}

bool IntInRange(std::int64_t x, std::int64_t a, std::int64_t b) {
    return MinInt(a, b) <= x && x <= MaxInt(a, b);
}

std::u16string DigitRunText(std::u16string_view s) {
    return TrimmedLeadingRun(s, IsIntegerLiteralChar);
}

std::u16string NumericPrefix(std::u16string_view s) {
    const char16_t decimal = DecimalSeparatorChar();
    return TrimmedLeadingRun(
        s, [decimal](char16_t c) { return IsDigit(c) || c == u'+' || c == u'-' || c == decimal; });
}

std::int32_t StrToIntOrZero(std::u16string_view s) {
    const std::u16string text = WithoutSeparator(DigitRunText(s), ThousandSeparatorChar());
    return ParseInt32(text).value_or(0);
}

long double StrToFloatWith(std::u16string_view s, char16_t decimal, char16_t thousands) {
    const std::u16string text = thousands == 0 ? std::u16string(s) : WithoutSeparator(s, thousands);
    const std::optional<long double> value = ParseFloat(text, decimal);
    if (!value) {
        throw ConversionError(text);
    }
    return *value;
}

long double LocaleStrToFloat(std::u16string_view s) {
    return StrToFloatWith(s, DecimalSeparatorChar(), ThousandSeparatorChar());
}

// Same as catching LocaleStrToFloat's error, without the cost of an exception per bad text.
long double StrToFloatOr(std::u16string_view s, long double d) {
    const std::u16string text = WithoutSeparator(NumericPrefix(s), ThousandSeparatorChar());
    return ParseFloat(text, DecimalSeparatorChar()).value_or(d);
}

// The exact value is rounded once, to k = min(n, 18 - integer digits) decimals, so that no
// more than 18 significant digits come out; the decimals from k to n are zeros.
std::u16string FormatFixedWith(long double x, int n, char16_t decimal) {
    if (std::isnan(x)) {
        return u"NAN";
    }
    if (std::isinf(x)) {
        return x < 0 ? u"-INF" : u"INF";
    }
    n = std::clamp(n, 0, 18);
    const ExactDecimal exact = ExpandExactly(std::fabs(x));
    if (exact.exponent > 18) {
        return Scientific(std::signbit(x), exact, decimal);
    }
    const int k = std::min(n, 18 - exact.exponent);
    const int keep = exact.exponent + k;
    // The value times 10^k, rounded: its digits with k of them after the point.
    std::string scaled = keep < 0 ? "" : RoundDigits(exact.digits, static_cast<std::size_t>(keep));
    scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size()));
    const bool zero = scaled.empty();
    if (scaled.size() <= static_cast<std::size_t>(k)) {
        scaled.insert(0, static_cast<std::size_t>(k) + 1 - scaled.size(), '0');
    }
    const std::size_t integer_digits = scaled.size() - static_cast<std::size_t>(k);
    if (integer_digits > 18) {
        return Scientific(std::signbit(x), exact, decimal); // rounding carried into a 19th digit
    }
    std::u16string text = !zero && std::signbit(x) ? u"-" : u"";
    text += Ascii(scaled.substr(0, integer_digits));
    if (n > 0) {
        text += decimal;
        text += Ascii(scaled.substr(integer_digits));
        text.append(static_cast<std::size_t>(n - k), u'0');
    }
    return Trim(text);
}

std::u16string FormatFixed(long double x, int n) {
    return FormatFixedWith(x, n, DecimalSeparatorChar());
}

} // namespace rze
