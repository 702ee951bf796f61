// The integer and leading-run routines of text_routines.h, and the fixed-point text.
#include "base/errors.h"
#include "base/number_separators.h"
#include "decimal_parse.h"
#include "exact_decimal.h"
#include "text_routines.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace rze {

namespace {

bool IsHexDigit(char16_t c) {
    return IsDecimalDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

int HexValue(char16_t c) {
    if (IsDecimalDigit(c)) {
        return c - u'0';
    }
    return (c >= u'a' ? c - u'a' : c - u'A') + 10;
}

bool IsIntegerLiteralChar(char16_t c) {
    return c == u'$' || c == u'+' || c == u'-' || IsHexDigit(c);
}

bool IsNumericPrefixChar(char16_t c, char16_t decimal) {
    return IsDecimalDigit(c) || c == u'+' || c == u'-' || c == decimal;
}

// Tells the locale's thousands separator (0 stands for none), read once.
auto ThousandSeparatorTest() {
    const char16_t separator = ThousandSeparatorChar();
    return [separator](char16_t c) {
        return separator != 0 && c == separator;
    };
}

// How many characters of trimmed S the leading run of characters that `keep` accepts takes
// once every thousands separator is removed: the run passes over the separators.
template <typename Keep> std::size_t LeadingRunLength(std::u16string_view trimmed, Keep keep) {
    const auto is_separator = ThousandSeparatorTest();
    const auto end = std::find_if(trimmed.begin(), trimmed.end(),
                                  [&](char16_t c) { return !is_separator(c) && !keep(c); });
    return static_cast<std::size_t>(end - trimmed.begin());
}

// That run, copied without the separators.
template <typename Keep> std::u16string LeadingRun(std::u16string_view s, Keep keep) {
    const std::u16string_view text = TrimView(s);
    const std::u16string_view taken = text.substr(0, LeadingRunLength(text, keep));
    std::u16string run;
    run.reserve(taken.size());
    std::remove_copy_if(taken.begin(), taken.end(), std::back_inserter(run),
                        ThousandSeparatorTest());
    return run;
}

auto NumericPrefixCharOfLocale() {
    const char16_t decimal = DecimalSeparatorChar();
    return [decimal](char16_t c) {
        return IsNumericPrefixChar(c, decimal);
    };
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
        if (hex ? !IsHexDigit(c) : !IsDecimalDigit(c)) {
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

std::u16string DigitRunText(std::u16string_view s) {
    return LeadingRun(s, IsIntegerLiteralChar);
}

std::u16string NumericPrefix(std::u16string_view s) {
    return LeadingRun(s, NumericPrefixCharOfLocale());
}

std::size_t NumericPrefixLength(std::u16string_view s) {
    return LeadingRunLength(TrimView(s), NumericPrefixCharOfLocale());
}

// The run holds no thousands separator any more, so removing them again changes nothing.
std::int32_t StrToIntOrZero(std::u16string_view s) {
    return ParseInt32(DigitRunText(s)).value_or(0);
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
