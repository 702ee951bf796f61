#pragma once

#include "channel_plan/frequency_text.h"
#include "exchange/frequency_unit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Frequencies and bandwidths of licence lists, held exactly in whole millihertz: every value a
// list writes in Hz, kHz or MHz with up to three, six or nine decimals compares without rounding.
namespace rze {

using Millihertz = std::int64_t;

inline constexpr Millihertz kMillihertzPerHertz = 1000;
inline constexpr Millihertz kMillihertzPerKilohertz = 1000 * kMillihertzPerHertz;
inline constexpr Millihertz kMillihertzPerMegahertz = 1000 * kMillihertzPerKilohertz;

// Values from here up (a petahertz) stand for themselves no further: far beyond every band, they
// are all held as this one value, which keeps every sum and difference in range.
inline constexpr Millihertz kHighestMillihertz = 1'000'000'000'000'000'000;

inline Millihertz MillihertzPer(FrequencyUnit unit) {
    switch (unit) {
    case FrequencyUnit::kHertz:
        return kMillihertzPerHertz;
    case FrequencyUnit::kKilohertz:
        return kMillihertzPerKilohertz;
    case FrequencyUnit::kNone:
    case FrequencyUnit::kMegahertz:
        break;
    }
    return kMillihertzPerMegahertz;
}

// A number as licence lists write it: blanks, digits with an optional decimal point ("." or,
// when `comma_decimal`, also ","), optionally a unit after it ("461.025 MHz"), blanks. `unit`
// is then the unit the text names, kNone when it names none. nullopt for any other text and for
// a value beyond 10^12 of its unit. Decimals finer than a millihertz are rounded half up.
struct LicenceNumber {
    std::u16string digits_before; // without leading zeros
    std::u16string digits_after;  // without trailing zeros
    FrequencyUnit unit = FrequencyUnit::kNone;
};
std::optional<LicenceNumber> ParseLicenceNumber(std::u16string_view text, bool comma_decimal);

// The number in millihertz when it stands in `unit` (kNone counts as MHz), at most
// kHighestMillihertz.
Millihertz ToMillihertz(const LicenceNumber& number, FrequencyUnit unit);

// A frequency whose unit neither its column nor its text names: above 100,000 it is in Hz,
// otherwise in MHz.
Millihertz FrequencyWithoutUnit(const LicenceNumber& number);

// A bandwidth whose unit neither its column nor its text names: from 1,000 up it is in Hz,
// below in kHz (12.5 and 12500 both mean 12.5 kHz).
Millihertz BandwidthWithoutUnit(const LicenceNumber& number);

// The necessary bandwidth an emission designator states in its first four characters: three
// digits and a letter H, K, M or G standing for the decimal point ("11K2F1D" is 11.2 kHz, "6K25"
// 6.25 kHz, "100H" 100 Hz). nullopt when they are not of that form.
std::optional<Millihertz> DesignatorBandwidth(std::u16string_view designator);

// The value in `unit_millihertz` units with at least `min_decimals` decimals and as many more as
// it needs: MHz "461.0250", "461.03125"; kHz "25.0", "6.25"; with the decimal separator of
// `form`.
std::u16string FormatMillihertz(Millihertz value, Millihertz unit_millihertz, int min_decimals,
                                NumberForm form = NumberForm::kFile);

} // namespace rze
