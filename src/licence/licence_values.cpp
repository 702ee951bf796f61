#include "licence_values.h"

namespace rze {

namespace {

std::optional<Millihertz> ValueOf(std::u16string_view text, FrequencyUnit column_unit,
                                  bool comma_decimal,
                                  Millihertz (*without_unit)(const LicenceNumber&)) {
    const auto number = ParseLicenceNumber(text, comma_decimal);
    if (!number) {
        return std::nullopt;
    }
    const FrequencyUnit unit = number->unit != FrequencyUnit::kNone ? number->unit : column_unit;
    const Millihertz value =
        unit != FrequencyUnit::kNone ? ToMillihertz(*number, unit) : without_unit(*number);
    // ToMillihertz holds every higher value as this one: taking it would change the value.
    if (value >= kHighestMillihertz) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Millihertz> FrequencyOf(std::u16string_view text, FrequencyUnit column_unit,
                                      bool comma_decimal) {
    return ValueOf(text, column_unit, comma_decimal, FrequencyWithoutUnit);
}

std::optional<Millihertz> BandwidthOf(std::u16string_view text, FrequencyUnit column_unit,
                                      bool comma_decimal) {
    return ValueOf(text, column_unit, comma_decimal, BandwidthWithoutUnit);
}

std::u16string NotAValueReason(std::u16string_view text, std::u16string_view what,
                               bool comma_decimal) {
    if (ParseLicenceNumber(text, comma_decimal)) {
        return Quoted(text) + u" is too high for a " + std::u16string(what) + u" (" +
               HighestValueText() + u" or more)";
    }
    return Quoted(text) + u" is not a " + std::u16string(what);
}

std::u16string HighestValueText() {
    return FormatMillihertz(kHighestMillihertz, kMillihertzPerMegahertz, 0) + u" MHz";
}

std::u16string Quoted(std::u16string_view text) {
    constexpr std::size_t kMostQuoted = 40;
    std::u16string quoted = u"'";
    quoted += text.substr(0, kMostQuoted);
    if (text.size() > kMostQuoted) {
        quoted += u"\u2026";
    }
    return quoted + u"'";
}

} // namespace rze
