/*
 * Parses numbers as licence lists write them into digit strings plus an optional unit, and
 * converts them exactly to integer millihertz. ParseLicenceNumber, or DesignatorBandwidth for an
 * emission designator, builds a LicenceNumber with no leading zeros in its integer part.
 * ToMillihertz turns that into a value, rounding half up on the first digit finer than a
 * millihertz and saturating at kHighestMillihertz. The two WithoutUnit functions pick a unit by
 * size when none is known, and FormatMillihertz turns a value back into decimal text.
 */
#include "licence_number.h"

#include "base/text_basics.h"

#include <cstddef>

namespace rze {

namespace {

// Digits beyond these stand for values no licence holds; refusing them keeps every sum in range.
constexpr std::size_t kMostDigitsBefore = 12;

constexpr long long kHertzThreshold = 100000;   // frequencies above: Hz
constexpr long long kBandwidthThreshold = 1000; // bandwidths from here up: Hz

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view lower) {
    return text.size() == lower.size() && ContainsIgnoringAsciiCase(text, lower);
}

// The integer part of the number compared with a threshold.
bool Above(const LicenceNumber& number, long long threshold, bool or_equal) {
    // Numbers from ParseLicenceNumber have at most 12 integer digits, so this sum fits in a long
    // long.
    long long whole = 0;
    for (const char16_t c : number.digits_before) {
        whole = whole * 10 + (c - u'0');
    }
    if (whole != threshold) {
        return whole > threshold;
    }
    // An equal integer part counts as above only with a fraction or when equality is asked for:
    // frequency 100000 stays MHz but 100000.5 is Hz, while bandwidth 1000 is already Hz.
    return or_equal || !number.digits_after.empty();
}

} // namespace

std::optional<LicenceNumber> ParseLicenceNumber(std::u16string_view text, bool comma_decimal) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    LicenceNumber number;
    bool any_digit = false;
    while (i < text.size() && IsDigit(text[i])) {
        // Leading zeros are dropped but still count as digits: "0.5" gives an empty integer part
        // and a fraction of "5".
        if (!(number.digits_before.empty() && text[i] == u'0')) {
            number.digits_before += text[i];
        }
        any_digit = true;
        ++i;
    }
    // "5." and ".5" are both accepted, since digits on either side of the mark suffice.
    if (i < text.size() && (text[i] == u'.' || (comma_decimal && text[i] == u','))) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            number.digits_after += text[i];
            any_digit = true;
            ++i;
        }
    }
    // Thirteen or more significant integer digits are refused, for example "1234567890123".
    if (!any_digit || number.digits_before.size() > kMostDigitsBefore) {
        return std::nullopt;
    }
    // "461.0250" keeps "025" as its fraction.
    while (!number.digits_after.empty() && number.digits_after.back() == u'0') {
        number.digits_after.pop_back();
    }
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    std::size_t end = text.size();
    while (end > i && IsBlank(text[end - 1])) {
        --end;
    }
    // The unit may follow the digits directly or after blanks, and "461.025MHz" and "461.025 mhz"
    // both parse. Any other trailing text, such as ",025" when comma_decimal is false, refuses the
    // whole number.
    const std::u16string_view suffix = text.substr(i, end - i);
    if (!suffix.empty()) {
        if (EqualsIgnoringCase(suffix, u"mhz")) {
            number.unit = FrequencyUnit::kMegahertz;
        } else if (EqualsIgnoringCase(suffix, u"khz")) {
            number.unit = FrequencyUnit::kKilohertz;
        } else if (EqualsIgnoringCase(suffix, u"hz")) {
            number.unit = FrequencyUnit::kHertz;
        } else {
            return std::nullopt;
        }
    }
    return number;
}

Millihertz ToMillihertz(const LicenceNumber& number, FrequencyUnit unit) {
    const Millihertz per_unit = MillihertzPer(unit);
    Millihertz whole = 0;
    for (const char16_t c : number.digits_before) {
        whole = whole * 10 + (c - u'0');
    }
    // The check comes before the multiplication: 10^12 MHz times 10^9 would overflow. Below it,
    // whole * per_unit plus a fraction below per_unit stays at or under kHighestMillihertz.
    if (whole >= kHighestMillihertz / per_unit) {
        return kHighestMillihertz;
    }
    // per_unit is a power of ten: the decimals that fit in it, then half up on the next one.
    Millihertz fraction = 0;
    Millihertz place = per_unit;
    std::size_t k = 0;
    // "461.0250" in MHz: place 10^8, 10^7, 10^6 take the digits 0, 2, 5, so the fraction is
    // 25,000,000 and the result is 461,025,000,000. In Hz, "12.3456" keeps 345, and the next digit
    // 6 rounds it to 12,346.
    for (; k < number.digits_after.size() && place > 1; ++k) {
        place /= 10;
        fraction += (number.digits_after[k] - u'0') * place;
    }
    if (k < number.digits_after.size() && number.digits_after[k] >= u'5') {
        ++fraction;
    }
    return whole * per_unit + fraction;
}

Millihertz FrequencyWithoutUnit(const LicenceNumber& number) {
    // "461.025" is read as MHz and "461025000" as Hz.
    return ToMillihertz(number, Above(number, kHertzThreshold, false) ? FrequencyUnit::kHertz
                                                                      : FrequencyUnit::kMegahertz);
}

// "12.5" in kHz and "12500" in Hz both give 12,500,000.
Millihertz BandwidthWithoutUnit(const LicenceNumber& number) {
    return ToMillihertz(number, Above(number, kBandwidthThreshold, true)
                                    ? FrequencyUnit::kHertz
                                    : FrequencyUnit::kKilohertz);
}

std::optional<Millihertz> DesignatorBandwidth(std::u16string_view designator) {
    // "11K2" gives integer digits "11", unit kHz and fraction "2", so 11,200,000. "100H" gives 100
    // Hz, which is 100,000.
    if (designator.size() < 4) {
        return std::nullopt;
    }
    LicenceNumber number;
    FrequencyUnit unit = FrequencyUnit::kNone;
    Millihertz scale = 1; // 1000 for G: gigahertz as a thousand megahertz
    bool after_letter = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const char16_t c = designator[i];
        if (IsDigit(c)) {
            (after_letter ? number.digits_after : number.digits_before) += c;
            continue;
        }
        // A letter first, as in "K112", or a second letter refuses the designator, and so does
        // "1100" with no letter at all.
        if (after_letter || i == 0) {
            return std::nullopt;
        }
        after_letter = true;
        switch (c) {
        case u'H':
            unit = FrequencyUnit::kHertz;
            break;
        case u'K':
            unit = FrequencyUnit::kKilohertz;
            break;
        case u'M':
            unit = FrequencyUnit::kMegahertz;
            break;
        case u'G':
            unit = FrequencyUnit::kMegahertz;
            scale = 1000;
            break;
        default:
            return std::nullopt;
        }
    }
    if (!after_letter) {
        return std::nullopt;
    }
    // Stripping the zeros gives ToMillihertz the same form of number that ParseLicenceNumber
    // gives.
    while (!number.digits_before.empty() && number.digits_before.front() == u'0') {
        number.digits_before.erase(0, 1);
    }
    // At most three digits never reach the saturation point, so multiplying by 1000 for G stays in
    // range: "1G00" gives 10^12, one gigahertz.
    return ToMillihertz(number, unit) * scale;
}

std::u16string FormatMillihertz(Millihertz value, Millihertz unit_millihertz, int min_decimals,
                                NumberForm form) {
    std::u16string text;
    if (value < 0) {
        text += u'-';
        value = -value;
    }
    // Value 461,025,000,000 in MHz with 4 minimum decimals: whole 461, rest 25,000,000, decimals
    // "025000000", trimmed to "0250". The digit loop is exact only for a power of ten, which all
    // three unit constants are.
    const Millihertz whole = value / unit_millihertz;
    Millihertz rest = value % unit_millihertz;
    for (const char c : std::to_string(whole)) {
        text += static_cast<char16_t>(c);
    }
    std::u16string decimals;
    for (Millihertz place = unit_millihertz / 10; place >= 1; place /= 10) {
        decimals += static_cast<char16_t>(u'0' + rest / place);
        rest %= place;
    }
    std::size_t keep = decimals.size();
    // min_decimals cannot add digits beyond the unit's own. In kHz with 1 minimum decimal,
    // 25,000,000 gives "25.0".
    while (keep > static_cast<std::size_t>(min_decimals) && decimals[keep - 1] == u'0') {
        --keep;
    }
    if (keep > 0) {
        text += DecimalMarkOf(form);
        text += decimals.substr(0, keep);
    }
    return text;
}

} // namespace rze
