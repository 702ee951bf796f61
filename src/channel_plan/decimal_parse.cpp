// The floating parse: the grammar check and the conversion, and the routines of
// text_routines.h that read floating values.
#include "decimal_parse.h"

#include "base/errors.h"
#include "base/number_separators.h"
#include "text_routines.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace rze {

namespace {

// A number that ParseDecimal has checked: its sign, the digits before and after the decimal
// separator as they stand in the text, and the power of ten of the last digit.
struct DecimalNumber {
    bool negative = false;
    std::u16string_view integer;
    std::u16string_view fraction;
    std::int64_t power = 0;
};

// An exponent is held at this bound, far beyond any range the digits could make up for.
constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;

// Reads a text from front to back.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }

    // Steps over the character when it is one of the two.
    bool Skip(char16_t a, char16_t b) {
        if (at_ != text_.size() && (text_[at_] == a || text_[at_] == b)) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Next(char16_t c) const { return at_ != text_.size() && text_[at_] == c; }

    void SkipSpaces() {
        while (Skip(u' ', u' ')) {
        }
    }

    // A run of digits.
    std::u16string_view Digits() {
        const std::size_t begin = at_;
        while (at_ != text_.size() && IsDecimalDigit(text_[at_])) {
            ++at_;
        }
        return text_.substr(begin, at_ - begin);
    }

private:
    std::u16string_view text_;
    std::size_t at_ = 0;
};

std::u16string_view WithoutLeadingZeros(std::u16string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of(u'0'), digits.size()));
}

// The number through strtold; nullopt when it is too large for long double. The text handed to
// strtold has no decimal point, so the C library's locale cannot change its meaning.
std::optional<long double> Convert(const DecimalNumber& number) {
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
    // The digits are ASCII, so each code unit narrows to its own character.
    const auto narrow = [](char16_t digit) {
        return static_cast<char>(digit);
    };
    std::string text((negative ? 1 : 0) + integer.size() + fraction.size(), '-');
    auto digits = text.begin() + (negative ? 1 : 0);
    digits = std::transform(integer.begin(), integer.end(), digits, narrow);
    std::transform(fraction.begin(), fraction.end(), digits, narrow);
    text += 'e';
    text += std::to_string(number.power);
    errno = 0;
    const long double value = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    return value; // an underflow keeps strtold's denormal or zero
}

} // namespace

std::optional<long double> ParseDecimal(std::u16string_view text, char16_t decimal) {
    Cursor cursor(text);
    DecimalNumber number;
    cursor.SkipSpaces();
    number.negative = cursor.Next(u'-');
    cursor.Skip(u'-', u'+');
    number.integer = cursor.Digits();
    if (cursor.Skip(decimal, decimal)) {
        number.fraction = cursor.Digits();
        number.power = -static_cast<std::int64_t>(number.fraction.size());
    }
    if (number.integer.empty() && number.fraction.empty()) {
        return std::nullopt;
    }
    if (cursor.Skip(u'E', u'e')) {
        const bool negative_exponent = cursor.Next(u'-');
        cursor.Skip(u'-', u'+');
        const std::u16string_view digits = cursor.Digits();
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
    return Convert(number);
}

// Every thousands separator is removed first; 0 stands for none, and then the text is read as
// it stands.
long double StrToFloatWith(std::u16string_view s, char16_t decimal, char16_t thousands) {
    std::u16string without_separators;
    if (thousands != 0) {
        without_separators = ReplaceAllText(s, {&thousands, 1}, {});
        s = without_separators;
    }
    const std::optional<long double> value = ParseDecimal(s, decimal);
    if (!value) {
        throw ConversionError(std::u16string(s));
    }
    return *value;
}

long double LocaleStrToFloat(std::u16string_view s) {
    return StrToFloatWith(s, DecimalSeparatorChar(), ThousandSeparatorChar());
}

// Same as catching LocaleStrToFloat's error, without the cost of an exception per bad text.
// The prefix holds no thousands separator any more, so removing them again changes nothing.
long double StrToFloatOr(std::u16string_view s, long double d) {
    return ParseDecimal(NumericPrefix(s), DecimalSeparatorChar()).value_or(d);
}

} // namespace rze
