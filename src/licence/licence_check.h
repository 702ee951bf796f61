#pragma once

#include "channel_plan/cell_store.h"
#include "exchange/channel_names.h"
#include "licence.h"
#include "licence_number.h"

#include <optional>
#include <string>
#include <vector>

// The check of a channel plan against a licence, the radio's band and its channel raster.
namespace rze {

// A channel is on the licence when a licensed frequency lies this near: half the file's step of
// 100 Hz.
inline constexpr Millihertz kLicenceTolerance = 50 * kMillihertzPerHertz;

struct Band {
    Millihertz low = 0;
    Millihertz high = 0;
};

struct CheckOptions {
    std::optional<Millihertz> channel_width; // the radio's channel width
    std::optional<Band> band;                // the radio's band edges, both included
    std::optional<Millihertz> raster;        // channel raster counted from 0 Hz
};

enum class FindingKind {
    kNotWritable,   // four decimals cannot hold the value
    kNotOnLicence,  // no licensed frequency within kLicenceTolerance
    kNarrowLicence, // licensed bandwidth narrower than the channel width
    kOutsideBand,   // outside the band edges
    kOffRaster,     // not on the raster
};

struct Finding {
    int row = 0;              // the table row, 1 to 27
    int channel = 0;          // the channel as the file names it, 1 (L1) to 27 (H9)
    long double value = 0.0L; // its value as the file holds it, in MHz
    FindingKind kind = FindingKind::kNotOnLicence;
    std::u16string text; // "not on the licence (nearest 462.4750, 25.0 kHz away)"
};

struct PlanCheck {
    int channels = 0;              // the valid rows
    int on_licence = 0;            // of them, those on the licence (all when none is given)
    std::vector<Finding> findings; // in the order of the rows
};

// Checks the plan Save would write for the table, as CheckChannels checks the file it writes:
// every channel under the name and with the four decimals it is written with, in the order of
// the file; a finding's row is the table row the channel is written from. The rounding of a
// value with more decimals is the row's own mark, not a finding.
// The findings' texts say their values in `form`.
PlanCheck CheckPlan(const CellStore& store, const Licence* licence, const CheckOptions& options,
                    NumberForm form = NumberForm::kFile);

// Checks every channel a file sets, named as the file names it ("L5 462.5500"; Finding::row is
// the row the reader puts the channel in, L1 row 1). The licence, the channel width, the band
// and the raster are judged on the value the file holds; a value that four decimals cannot hold
// is found as "written as 461.0313 by the editor".
PlanCheck CheckChannels(const ReceiverChannels& channels, const Licence* licence,
                        const CheckOptions& options, NumberForm form = NumberForm::kFile);

// "M3 462.5000": the channel's name and its value as the file holds it, said in `form`.
std::u16string FindingChannelText(const Finding& finding, NumberForm form = NumberForm::kFile);

// "M3 462.5000: not on the licence (nearest 462.4750, 25.0 kHz away)", the channel's value said
// in `form` (the finding's text is said as the check was asked to).
std::u16string FindingLine(const Finding& finding, NumberForm form = NumberForm::kFile);

// "25 of 27 channels on the licence".
std::u16string OnLicenceSummary(const PlanCheck& check);

// Parses the options as the user gives them: a channel width or raster in kHz ("12.5"), a band
// as "LOW-HIGH" in MHz ("403-473"). nullopt for text that is not one (a band whose low edge lies
// above its high one included, a width or raster of zero, and a band edge from
// kHighestMillihertz up, which is not held exactly).
std::optional<Millihertz> ParseKilohertz(std::u16string_view text);
std::optional<Band> ParseBand(std::u16string_view text);

} // namespace rze
