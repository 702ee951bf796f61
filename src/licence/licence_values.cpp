/*
 * Turns a field's text into millihertz. A unit written in the text comes first, then the column's
 * unit, then the size rule of FrequencyWithoutUnit or BandwidthWithoutUnit. Values ToMillihertz
 * saturated are refused, and the reasons and quoting for messages are built here too.
 */
#include "licence_values.h"

#include "base/phrase.h"

namespace rze {

namespace {

std::optional<Millihertz> ValueOf(std::u16string_view text, FrequencyUnit column_unit,
                                  bool comma_decimal,
                                  Millihertz (*without_unit)(const LicenceNumber&)) {
    const auto number = ParseLicenceNumber(text, comma_decimal);
    if (!number) {
        return std::nullopt;
    }
    // Bandwidth "12.5" with no column unit goes through BandwidthWithoutUnit to 12,500,000. "12.5
    // Hz" under a kHz column takes the text's Hz and gives 12,500.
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

std::u16string NotAValueReason(std::u16string_view text, ValueKind what, bool comma_decimal) {
    const bool frequency = what == ValueKind::kFrequency;
    // Once the text parses, ValueOf can have failed only at the ceiling, so the reason is "too
    // high". This holds only when comma_decimal matches the call that failed.
    if (ParseLicenceNumber(text, comma_decimal)) {
        return frequency
                   ? Say(RZE_PHRASE("LicenceValues", "%1 is too high for a frequency (%2 or more)"),
                         {Quoted(text), HighestValueText()})
                   : Say(RZE_PHRASE("LicenceValues", "%1 is too high for a bandwidth (%2 or more)"),
                         {Quoted(text), HighestValueText()});
    }
    return frequency ? Say(RZE_PHRASE("LicenceValues", "%1 is not a frequency"), {Quoted(text)})
                     : Say(RZE_PHRASE("LicenceValues", "%1 is not a bandwidth"), {Quoted(text)});
}

std::u16string HighestValueText() {
    // kHighestMillihertz in MHz with no decimals formats as "1000000000".
    return Say(RZE_PHRASE("LicenceValues", "%1 MHz"),
               {FormatMillihertz(kHighestMillihertz, kMillihertzPerMegahertz, 0)});
}

std::u16string Quoted(std::u16string_view text) {
    // The cut counts UTF-16 code units, and the ellipsis shows only when text was dropped.
    constexpr std::size_t kMostQuoted = 40;
    std::u16string quoted = u"'";
    quoted += text.substr(0, kMostQuoted);
    if (text.size() > kMostQuoted) {
        quoted += u"\u2026";
    }
    return quoted + u"'";
}

} // namespace rze
