#include "licence_check.h"

#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "exchange/frequency_file.h"

#include <array>
#include <cmath>

namespace rze {

namespace {

std::u16string Megahertz(Millihertz value) {
    return FormatMillihertz(value, kMillihertzPerMegahertz, 4);
}

std::u16string Kilohertz(Millihertz value) {
    return FormatMillihertz(value, kMillihertzPerKilohertz, 1);
}

Millihertz Distance(Millihertz a, Millihertz b) {
    return a > b ? a - b : b - a;
}

// The row's value, rounded to the millihertz.
Millihertz TypedMillihertz(long double megahertz) {
    return static_cast<Millihertz>(std::llround(megahertz * 1e9L));
}

// The value as the file holds it: FormatFixed with four decimals, read back exactly.
Millihertz WrittenMillihertz(const std::u16string& text) {
    const auto number = ParseLicenceNumber(text, false);
    return number ? ToMillihertz(*number, FrequencyUnit::kMegahertz) : 0;
}

struct Channel {
    int row = 0;
    std::u16string name;
    Millihertz typed = 0;
    Millihertz written = 0;
    std::u16string written_text;
};

void CheckChannel(const Channel& channel, const Licence* licence, const CheckOptions& options,
                  PlanCheck& check) {
    const std::u16string label =
        channel.name + u" " +
        (channel.typed == channel.written ? channel.written_text : Megahertz(channel.typed));
    const auto find = [&](FindingKind kind, std::u16string text) {
        check.findings.push_back(Finding{channel.row, label, kind, std::move(text)});
    };
    if (channel.typed != channel.written) {
        find(FindingKind::kNotWritable, u"written as " + channel.written_text);
    }
    if (licence != nullptr) {
        const LicensedFrequency* nearest = licence->Nearest(channel.written);
        const Millihertz away = nearest ? Distance(nearest->frequency, channel.written) : 0;
        if (nearest == nullptr || away > kLicenceTolerance) {
            find(FindingKind::kNotOnLicence, nearest == nullptr
                                                 ? std::u16string(u"not on the licence")
                                                 : u"not on the licence (nearest " +
                                                       Megahertz(nearest->frequency) + u", " +
                                                       Kilohertz(away) + u" kHz away)");
        } else {
            ++check.on_licence;
            const LicensedFrequency* widest =
                licence->WidestWithin(channel.written, kLicenceTolerance);
            if (options.channel_width && widest != nullptr &&
                *widest->bandwidth < *options.channel_width) {
                find(FindingKind::kNarrowLicence,
                     u"licensed for " + Kilohertz(*widest->bandwidth) + u" kHz" +
                         (widest->designator.empty() ? u"" : u" (" + widest->designator + u")") +
                         u", narrower than the " + Kilohertz(*options.channel_width) +
                         u" kHz channel");
            }
        }
    } else {
        ++check.on_licence;
    }
    if (options.band &&
        (channel.written < options.band->low || channel.written > options.band->high)) {
        find(FindingKind::kOutsideBand, u"outside the band " + Megahertz(options.band->low) +
                                            u" to " + Megahertz(options.band->high) + u" MHz");
    }
    if (options.raster && channel.typed % *options.raster != 0) {
        const Millihertz below = channel.typed - channel.typed % *options.raster;
        const Millihertz above = below + *options.raster;
        const Millihertz nearest = channel.typed - below <= above - channel.typed ? below : above;
        find(FindingKind::kOffRaster, u"off the " + Kilohertz(*options.raster) +
                                          u" kHz raster (nearest " + Megahertz(nearest) + u", " +
                                          Kilohertz(Distance(nearest, channel.typed)) +
                                          u" kHz away)");
    }
}

} // namespace

PlanCheck CheckPlan(const CellStore& store, const Licence* licence, const CheckOptions& options) {
    std::array<long double, kLastChannelRow + 1> values{};
    int valid_rows = 0;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        values[static_cast<std::size_t>(row)] = RowFreq(store, row);
        if (IsValidFreq(values[static_cast<std::size_t>(row)])) {
            ++valid_rows;
        }
    }
    PlanCheck check;
    // Save packs the table first: the k-th valid row is written from row k.
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const long double value = values[static_cast<std::size_t>(row)];
        if (!IsValidFreq(value)) {
            continue;
        }
        ++check.channels;
        Channel channel;
        channel.row = row;
        channel.name = WrittenChannelName(check.channels, valid_rows);
        channel.typed = TypedMillihertz(value);
        channel.written_text = FormatFixedWith(value, 4, u'.');
        channel.written = WrittenMillihertz(channel.written_text);
        CheckChannel(channel, licence, options, check);
    }
    return check;
}

std::u16string FindingLine(const Finding& finding) {
    return finding.channel + u": " + finding.text;
}

std::u16string OnLicenceSummary(const PlanCheck& check) {
    return IntToZeroPadded(check.on_licence, 0) + u" of " + IntToZeroPadded(check.channels, 0) +
           u" channels on the licence";
}

std::optional<Millihertz> ParseKilohertz(std::u16string_view text) {
    const auto number = ParseLicenceNumber(text, false);
    if (!number || number->unit != FrequencyUnit::kNone) {
        return std::nullopt;
    }
    const Millihertz value = ToMillihertz(*number, FrequencyUnit::kKilohertz);
    return value > 0 ? std::optional<Millihertz>(value) : std::nullopt;
}

std::optional<Band> ParseBand(std::u16string_view text) {
    const std::size_t dash = text.find(u'-');
    if (dash == std::u16string_view::npos) {
        return std::nullopt;
    }
    const auto low = ParseLicenceNumber(text.substr(0, dash), false);
    const auto high = ParseLicenceNumber(text.substr(dash + 1), false);
    if (!low || !high || low->unit != FrequencyUnit::kNone || high->unit != FrequencyUnit::kNone) {
        return std::nullopt;
    }
    Band band{ToMillihertz(*low, FrequencyUnit::kMegahertz),
              ToMillihertz(*high, FrequencyUnit::kMegahertz)};
    if (band.low > band.high) {
        return std::nullopt;
    }
    return band;
}

} // namespace rze
