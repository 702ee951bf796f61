// The floating parse: the grammar check and the conversion, and the routines of
// text_routines.h that read floating values.
#include "decimal_parse.h"

#include "base/errors.h"
#include "base/number_separators.h"
#include "text_routines.h"
#include "text_views.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace rze {

namespace {

// A number that ParseDecimal has checked: its sign, the digits before and after the decimal
// separator as they stand in the text, the power of ten of the last digit, and the digits as
// an integer, which is right while there are at most 19 of them.
struct DecimalNumber {
    bool negative = false;
    std::u16string_view integer;
    std::u16string_view fraction;
    std::int64_t power = 0;
    std::uint64_t mantissa = 0;
    std::size_t digits() const { return integer.size() + fraction.size(); }
};

// Up to 19 digits make an integer below 2^64, which long double holds exactly (64-bit
// mantissa); 10^k = 5^k * 2^k is exact in it for k <= 27, as 5^27 < 2^64. Then one division or
// multiplication gives the correctly rounded value, the same that strtold gives.
constexpr int kMaxExactPower = 27;

constexpr std::array<long double, kMaxExactPower + 1> PowersOfTen() {
    std::array<long double, kMaxExactPower + 1> powers{};
    long double power = 1;
    for (long double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}
constexpr std::array<long double, kMaxExactPower + 1> kPowersOfTen = PowersOfTen();

// True when ConvertExactly gives the correctly rounded value.
bool HasExactPath(const DecimalNumber& number) {
    return kHasExactDecimalConversion && number.digits() <= kMaxExactDecimalDigits &&
           number.power >= -kMaxExactPower && number.power <= kMaxExactPower;
}

// The mantissa times 10^power, rounded once; the sign of a zero is kept.
long double ConvertExactly(const DecimalNumber& number) {
    const auto m = static_cast<long double>(number.mantissa);
    const auto k = static_cast<std::size_t>(number.power < 0 ? -number.power : number.power);
    const long double magnitude = number.power < 0 ? m / kPowersOfTen[k] : m * kPowersOfTen[k];
    return number.negative ? -magnitude : magnitude;
}

// An exponent is held at this bound, far beyond any range the digits could make up for.
constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;

// Reads a text from front to back.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : at_(text.data()), end_(at_ + text.size()) {}

    bool AtEnd() const { return at_ == end_; }

    // Steps over the character when it is one of the two.
    bool Skip(char16_t a, char16_t b) {
        if (at_ != end_ && (*at_ == a || *at_ == b)) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Next(char16_t c) const { return at_ != end_ && *at_ == c; }

    void SkipSpaces() {
        while (at_ != end_ && *at_ == u' ') {
            ++at_;
        }
    }

    // A run of digits, read into `value` as value * 10 + digit each (wrapping around past 19
    // digits); returns the run.
    std::u16string_view Digits(std::uint64_t& value) {
        const char16_t* const begin = at_;
        const char16_t* p = at_;
        std::uint64_t v = value;
        for (; p != end_; ++p) {
            const auto digit = static_cast<std::uint64_t>(*p) - u'0';
            if (digit > 9) {
                break;
            }
            v = v * 10 + digit;
        }
        at_ = p;
        value = v;
        return {begin, static_cast<std::size_t>(p - begin)};
    }

private:
    const char16_t* at_;
    const char16_t* end_;
};

std::u16string_view WithoutLeadingZeros(std::u16string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of(u'0'), digits.size()));
}

// The number through strtold; nullopt when it is too large for long double. The text handed to
// strtold has no decimal point, so the C library's locale cannot change its meaning.
std::optional<long double> ConvertWithLibrary(const DecimalNumber& number) {
    const bool negative = number.negative;
    const std::u16string_view integer = WithoutLeadingZeros(number.integer);
    const std::u16string_view fraction =
        integer.empty() ? WithoutLeadingZeros(number.fraction) : number.fraction;
    if (integer.empty() && fraction.empty()) {
        return negative ? -0.0L : 0.0L;
    }
    const std::int64_t order =
        number.power + static_cast<std::int64_t>(integer.size() + fraction.size());
    // Far outside the range of long double (about 1e-4951 to 1.2e4932) the answer is known,
    // and the exponent stays small enough to print.
    if (order > 5000) {
        return std::nullopt;
    }
    if (order < -5000) {
        return negative ? -0.0L : 0.0L;
    }
    std::string text = negative ? "-" : "";
    text.append(integer.begin(), integer.end());
    text.append(fraction.begin(), fraction.end());
    text += 'e';
    text += std::to_string(number.power);
    errno = 0;
    const long double value = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    return value; // an underflow keeps strtold's denormal or zero
}

// The body of ParseDecimal, in this file so that the routines below get it inline.
inline std::optional<long double> Parse(std::u16string_view text, char16_t decimal,
                                        DecimalConversion conversion) {
    Cursor cursor(text);
    DecimalNumber number;
    cursor.SkipSpaces();
    number.negative = cursor.Next(u'-');
    cursor.Skip(u'-', u'+');
    number.integer = cursor.Digits(number.mantissa);
    if (cursor.Skip(decimal, decimal)) {
        number.fraction = cursor.Digits(number.mantissa);
        number.power = -static_cast<std::int64_t>(number.fraction.size());
    }
    if (number.integer.empty() && number.fraction.empty()) {
        return std::nullopt;
    }
    if (cursor.Skip(u'E', u'e')) {
        const bool negative_exponent = cursor.Next(u'-');
        cursor.Skip(u'-', u'+');
        std::uint64_t wrapped = 0;
        const std::u16string_view digits = cursor.Digits(wrapped);
        if (digits.empty()) {
            return std::nullopt;
        }
        std::int64_t exponent = 0;
        for (const char16_t c : digits) {
            exponent = std::min(exponent * 10 + (c - u'0'), kExponentBound);
        }
        number.power += negative_exponent ? -exponent : exponent;
    }
    cursor.SkipSpaces();
    if (!cursor.AtEnd()) {
        return std::nullopt;
    }
    if (conversion == DecimalConversion::ExactWhenPossible && HasExactPath(number)) {
        return ConvertExactly(number);
    }
    return ConvertWithLibrary(number);
}

} // namespace

long double ExactDecimalValue(std::uint64_t digits, std::size_t fraction_digits) {
    return static_cast<long double>(digits) / kPowersOfTen[fraction_digits];
}

std::optional<long double> ParseDecimal(std::u16string_view text, char16_t decimal,
                                        DecimalConversion conversion) {
    return Parse(text, decimal, conversion);
}

long double StrToFloatWith(std::u16string_view s, char16_t decimal, char16_t thousands) {
    std::u16string storage;
    const std::u16string_view text = WithoutSeparatorView(s, thousands, storage);
    const std::optional<long double> value =
        Parse(text, decimal, DecimalConversion::ExactWhenPossible);
    if (!value) {
        throw ConversionError(std::u16string(text));
    }
    return *value;
}

long double LocaleStrToFloat(std::u16string_view s) {
    return StrToFloatWith(s, DecimalSeparatorChar(), ThousandSeparatorChar());
}

// Same as catching LocaleStrToFloat's error, without the cost of an exception per bad text.
// The prefix holds no thousands separator any more, so removing them again changes nothing.
long double StrToFloatOr(std::u16string_view s, long double d) {
    std::u16string storage;
    return Parse(NumericPrefixView(s, storage), DecimalSeparatorChar(),
                 DecimalConversion::ExactWhenPossible)
        .value_or(d);
}

} // namespace rze
