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
    return unit != FrequencyUnit::kNone ? ToMillihertz(*number, unit) : without_unit(*number);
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
