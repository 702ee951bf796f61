/*
 * Builds the one-line error text for an unreadable licence list, matches and names a licence's
 * holder, and keeps one licence's frequencies in a map ordered by frequency. Add folds a repeated
 * frequency into the entry already held, so Nearest and WidestWithin search a sorted map where
 * each frequency appears once. LicenceHolderText and LicenceFoundText turn a holder, and its count
 * of frequencies, into the text a user chooses a licence by.
 */
#include "licence.h"

#include "base/escaped_controls.h"
#include "base/text_basics.h"
#include "channel_plan/text_routines.h"

#include <initializer_list>

namespace rze {

// The name and the reason may hold any character of the list's: each message stays on one line.
LicenceReadError::LicenceReadError(const std::u16string& file, std::int64_t line,
                                   const std::u16string& reason)
    : Error(WithControlsEscaped(file) + (line > 0 ? u":" + DecimalText(line) : std::u16string()) +
            u": " + WithControlsEscaped(reason)),
      line_(line), reason_(WithControlsEscaped(reason)) {}

namespace {

// Blanks at the ends of either side are dropped before comparing, so a padded list cell still
// matches a trimmed choice.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return EqualIgnoringAsciiCase(TrimView(a), TrimView(b));
}

} // namespace

bool LicenceHolder::Matches(std::u16string_view choice) const {
    // Empty fields are skipped, so a holder with no call sign never matches a blank choice through
    // that field.
    for (const std::u16string* name : {&number, &call_sign, &licensee}) {
        if (!name->empty() && SameIgnoringCase(*name, choice)) {
            return true;
        }
    }
    return false;
}

std::u16string LicenceHolder::Choice() const {
    return !number.empty() ? number : !call_sign.empty() ? call_sign : licensee;
}

std::u16string LicenceHolderText(const LicenceHolder& holder) {
    // The call sign is shown only when the number is empty.
    const std::u16string& id = holder.number.empty() ? holder.call_sign : holder.number;
    const std::u16string name = WithControlsEscaped(holder.licensee);
    if (id.empty()) {
        return name;
    }
    if (name.empty()) {
        return Say(RZE_PHRASE("Licence", "licence %1"), {WithControlsEscaped(id)});
    }
    //: The licensee, then the number of the licence.
    return Say(RZE_PHRASE("Licence", "%1, licence %2"), {name, WithControlsEscaped(id)});
}

std::u16string LicenceFoundText(const LicenceFound& found) {
    return Say(RZE_COUNTED("Licence", "%1: %n frequencies", "%1: %n frequency"),
               static_cast<std::int64_t>(found.frequencies), {LicenceHolderText(found.holder)});
}

// A frequency already held never counts against kMostLicensedFrequencies, so a full licence still
// merges the bandwidths of frequencies it has.
bool Licence::Add(const LicensedFrequency& entry) {
    const auto found = entries_.find(entry.frequency);
    if (found == entries_.end()) {
        if (entries_.size() >= kMostLicensedFrequencies) {
            return false;
        }
        entries_.emplace(entry.frequency, entry);
        return true;
    }
    LicensedFrequency& held = found->second;
    // The designator moves only with the bandwidth it came from: 12.5 kHz held and 25 kHz added
    // keeps 25 kHz and its designator, while a narrower or missing bandwidth leaves both
    // untouched.
    if (entry.bandwidth && (!held.bandwidth || *entry.bandwidth > *held.bandwidth)) {
        held.bandwidth = entry.bandwidth;
        held.designator = entry.designator;
    }
    // The first non-empty licence number given for a frequency is kept, and later ones are
    // dropped.
    if (held.licence_number.empty()) {
        held.licence_number = entry.licence_number;
    }
    return true;
}

const LicensedFrequency* Licence::Nearest(Millihertz frequency) const {
    if (entries_.empty()) {
        return nullptr;
    }
    // lower_bound gives the first frequency at or above the one asked, so the only candidates are
    // it and the entry just before it.
    const auto above = entries_.lower_bound(frequency);
    if (above == entries_.end()) {
        return &std::prev(above)->second;
    }
    if (above == entries_.begin()) {
        return &above->second;
    }
    const auto below = std::prev(above);
    // A tie goes to the lower entry: asked 462.5375 MHz with 462.5250 and 462.5500 held, both are
    // 12.5 kHz away and 462.5250 is returned.
    return frequency - below->first <= above->first - frequency ? &below->second : &above->second;
}

const LicensedFrequency* Licence::WidestWithin(Millihertz frequency, Millihertz tolerance) const {
    const LicensedFrequency* widest = nullptr;
    // Only entries from frequency minus tolerance to frequency plus tolerance, both ends included,
    // are scanned; entries without a bandwidth are skipped, and of equal widths the lowest
    // frequency is kept.
    for (auto it = entries_.lower_bound(frequency - tolerance);
         it != entries_.end() && it->first <= frequency + tolerance; ++it) {
        if (it->second.bandwidth &&
            (widest == nullptr || *it->second.bandwidth > *widest->bandwidth)) {
            widest = &it->second;
        }
    }
    return widest;
}

} // namespace rze
