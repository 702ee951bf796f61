/*
 * Checks each set channel of a receiver's file, or of the file Save would write for a table,
 * against a licence, the radio's band and its channel raster, collecting findings into a
 * PlanCheck. CheckChannels turns each channel into a Channel judged on the file's own decimals and
 * hands it to CheckChannel, which adds that channel's findings in a fixed order: not writable,
 * licence, band, raster. CheckPlan runs the same check on the save's account and maps each finding
 * back to its table row. The rest formats findings and parses the user's width, raster and band
 * options.
 */
#include "licence_check.h"

#include "base/escaped_controls.h"
#include "base/phrase.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"

#include <array>
#include <optional>

namespace rze {

namespace {

std::u16string Megahertz(Millihertz value, NumberForm form) {
    return FormatMillihertz(value, kMillihertzPerMegahertz, 4, form);
}

std::u16string Kilohertz(Millihertz value, NumberForm form) {
    return FormatMillihertz(value, kMillihertzPerKilohertz, 1, form);
}

// The absolute difference, taken by subtracting the smaller value from the larger.
Millihertz Distance(Millihertz a, Millihertz b) {
    return a > b ? a - b : b - a;
}

// A frequency text in MHz with "." read exactly (to the millihertz, rounded half up beyond).
Millihertz MillihertzOfText(const std::u16string& text) {
    // Text that ParseLicenceNumber refuses yields 0, which is then judged like any other value.
    const auto number = ParseLicenceNumber(text, false);
    return number ? ToMillihertz(*number, FrequencyUnit::kMegahertz) : 0;
}

// A channel as the check sees it: its number and value as the file holds them, the value the
// licence, the band and the raster are judged on, and what the editor writes for it when four
// decimals cannot hold it.
struct Channel {
    // The row the reader puts the channel in; CheckPlan later maps it to the table row.
    int row = 0;
    long double value = 0.0L;
    // The held decimals converted to millihertz, used for every test below.
    Millihertz judged = 0;
    // Set only when the editor's four decimals differ from what the file holds.
    std::optional<std::u16string> written_as;
};

void CheckChannel(const Channel& channel, const Licence* licence, const CheckOptions& options,
                  NumberForm form, PlanCheck& check) {
    const auto megahertz = [form](Millihertz value) {
        return Megahertz(value, form);
    };
    const auto kilohertz = [form](Millihertz value) {
        return Kilohertz(value, form);
    };
    // Each finding gets the channel's row both as its row and as its channel number; CheckPlan
    // rewrites only the row.
    const auto find = [&](FindingKind kind, std::u16string text) {
        check.findings.push_back(
            Finding{channel.row, channel.row, channel.value, kind, std::move(text)});
    };
    if (channel.written_as) {
        find(FindingKind::kNotWritable, *channel.written_as);
    }
    if (licence != nullptr) {
        const LicensedFrequency* nearest = licence->Nearest(channel.judged);
        const Millihertz away = nearest ? Distance(nearest->frequency, channel.judged) : 0;
        // A channel exactly 50 Hz from a licensed frequency is still on the licence, since only a
        // greater distance fails.
        if (nearest == nullptr || away > kLicenceTolerance) {
            find(FindingKind::kNotOnLicence,
                 nearest == nullptr
                     ? Say(RZE_PHRASE("LicenceCheck", "not on the licence"))
                     : Say(RZE_PHRASE("LicenceCheck",
                                      "not on the licence (nearest %1, %2 kHz away)"),
                           {megahertz(nearest->frequency), kilohertz(away)}));
        } else {
            ++check.on_licence;
            // The width judged is the widest bandwidth of any licensed frequency within tolerance,
            // not only the nearest's; when none near gives a bandwidth, no narrow-licence finding
            // is raised.
            const LicensedFrequency* widest =
                licence->WidestWithin(channel.judged, kLicenceTolerance);
            if (options.channel_width && widest != nullptr &&
                *widest->bandwidth < *options.channel_width) {
                find(FindingKind::kNarrowLicence,
                     widest->designator.empty()
                         ? Say(RZE_PHRASE("LicenceCheck",
                                          "licensed for %1 kHz, narrower than the %2 kHz channel"),
                               {kilohertz(*widest->bandwidth), kilohertz(*options.channel_width)})
                         : Say(RZE_PHRASE("LicenceCheck", "licensed for %1 kHz (%2), narrower than "
                                                          "the %3 kHz channel"),
                               {kilohertz(*widest->bandwidth),
                                WithControlsEscaped(widest->designator),
                                kilohertz(*options.channel_width)}));
            }
        }
    } else {
        // Without a licence every valid channel counts as on it, so the summary reads, e.g., 27 of
        // 27.
        ++check.on_licence;
    }
    if (options.band &&
        (channel.judged < options.band->low || channel.judged > options.band->high)) {
        find(FindingKind::kOutsideBand,
             Say(RZE_PHRASE("LicenceCheck", "outside the band %1 to %2 MHz"),
                 {megahertz(options.band->low), megahertz(options.band->high)}));
    }
    // The raster counts from 0 Hz: on 12.5 kHz, 462.5600 MHz lies between 462.5500 and 462.5625,
    // and is found off by 2.5 kHz from 462.5625.
    if (options.raster && channel.judged % *options.raster != 0) {
        const Millihertz value = channel.judged;
        const Millihertz below = value - value % *options.raster;
        const Millihertz above = below + *options.raster;
        // A value exactly midway between two raster points is reported against the lower one.
        const Millihertz nearest = value - below <= above - value ? below : above;
        find(FindingKind::kOffRaster,
             Say(RZE_PHRASE("LicenceCheck", "off the %1 kHz raster (nearest %2, %3 kHz away)"),
                 {kilohertz(*options.raster), megahertz(nearest),
                  kilohertz(Distance(nearest, value))}));
    }
}

} // namespace

PlanCheck CheckPlan(const CellStore& store, const Licence* licence, const CheckOptions& options,
                    NumberForm form) {
    // The file Save writes, checked as a check of that file would check it.
    const SaveAccount account = AccountOfSave(store, nullptr);
    // CheckChannels gives each finding kFirstChannelRow plus the channel's index; row_of_channel
    // turns that index back into the table row the channel is written from, so every finding's row
    // must lie within that table.
    PlanCheck check = CheckChannels(account.written, licence, options, form);
    for (Finding& finding : check.findings) {
        finding.row =
            account.row_of_channel[static_cast<std::size_t>(finding.row - kFirstChannelRow)];
    }
    return check;
}

PlanCheck CheckChannels(const ReceiverChannels& channels, const Licence* licence,
                        const CheckOptions& options, NumberForm form) {
    PlanCheck check;
    // Unset channels are skipped and count in neither channels nor on_licence.
    for (int index = 0; index < kChannelCount; ++index) {
        const auto& value = channels[static_cast<std::size_t>(index)];
        if (!value) {
            continue;
        }
        ++check.channels;
        // The file's own decimals, exactly as far as a long double holds them (ExactDecimal
        // through FormatFixedWith), not the four the editor writes.
        const std::u16string held_text = ChannelFrequencyText(*value);
        const std::u16string written_text = WrittenFrequencyText(*value);
        Channel channel;
        channel.row = kFirstChannelRow + index;
        channel.value = *value;
        // Judging the held text rather than the written one means a value such as 461.03125 is
        // checked to the millihertz, not as the 461.0313 the editor writes.
        channel.judged = MillihertzOfText(held_text);
        // The two texts differ only when four decimals cannot hold the value; the finding then
        // says, in `form`, what the editor would write.
        if (held_text != written_text) {
            channel.written_as = Say(RZE_PHRASE("LicenceCheck", "written as %1 by the editor"),
                                     {FileDecimalsText(*value, form)});
        }
        CheckChannel(channel, licence, options, form, check);
    }
    return check;
}

std::u16string FindingChannelText(const Finding& finding, NumberForm form) {
    // The name comes from the finding's channel, not its row, so a finding of CheckPlan keeps the
    // name the file gives it.
    return ChannelName(finding.channel) + u" " + FrequencyTextIn(finding.value, form);
}

std::u16string FindingLine(const Finding& finding, NumberForm form) {
    //: A channel with its frequency ("M3 462.5500"), then what the check found on it.
    return Say(RZE_PHRASE("LicenceCheck", "%1: %2"),
               {FindingChannelText(finding, form), finding.text});
}

std::u16string OnLicenceSummary(const PlanCheck& check) {
    // English says "channels" after any count ("1 of 1 channels"); other languages choose.
    return Say(RZE_COUNTED("LicenceCheck", "%1 of %n channels on the licence",
                           "%1 of %n channels on the licence"),
               check.channels, {DecimalText(check.on_licence)});
}

std::optional<Millihertz> ParseKilohertz(std::u16string_view text) {
    // A number carrying its own unit is refused; a bare number is read as kHz, and a result of
    // zero is refused.
    const auto number = ParseLicenceNumber(text, false);
    if (!number || number->unit != FrequencyUnit::kNone) {
        return std::nullopt;
    }
    const Millihertz value = ToMillihertz(*number, FrequencyUnit::kKilohertz);
    return value > 0 ? std::optional<Millihertz>(value) : std::nullopt;
}

std::optional<Band> ParseBand(std::u16string_view text) {
    // The text splits at its first dash, and each side must be a bare number, read as MHz.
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
    // An edge from kHighestMillihertz up would be held as another value.
    if (band.low > band.high || band.high >= kHighestMillihertz) {
        return std::nullopt;
    }
    // A band whose low and high edges are equal is accepted as a single frequency.
    return band;
}

} // namespace rze
