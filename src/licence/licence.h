#pragma once

#include "base/errors.h"
#include "base/phrase.h"
#include "licence_number.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace rze {

// A line or row of a licence list that cannot be read: "FILE:LINE: reason" (no line number
// when the fault is the file's as a whole), control characters of the name and the reason
// escaped (WithControlsEscaped).
class LicenceReadError : public Error {
public:
    LicenceReadError(const std::u16string& file, std::int64_t line, const std::u16string& reason);
    std::int64_t line() const noexcept { return line_; }
    const std::u16string& reason() const noexcept { return reason_; }

private:
    std::int64_t line_;
    std::u16string reason_;
};

// A ULS file read without the call sign that chooses its licence.
class CallSignNeeded : public LicenceReadError {
public:
    explicit CallSignNeeded(const std::u16string& file)
        : LicenceReadError(
              file, 0,
              Say(RZE_PHRASE("Licence", "ULS records need the call sign of the licence"))) {}
};

// One frequency a licence grants, with the widest bandwidth granted on it when the list gives
// one.
struct LicensedFrequency {
    Millihertz frequency = 0;
    std::optional<Millihertz> bandwidth;
    std::u16string designator;     // the emission designator the bandwidth came from, if any
    std::u16string licence_number; // as the list names it, if it does
};

// At most this many different frequencies are kept: a whole register's export without a
// choice of licence would otherwise hold memory without bound.
inline constexpr std::size_t kMostLicensedFrequencies = 100000;

// The frequencies of a licence list, each once.
class Licence {
public:
    // Adds a frequency; one already held keeps the wider of the two bandwidths. False when the
    // frequency is new and kMostLicensedFrequencies are held already.
    [[nodiscard]] bool Add(const LicensedFrequency& entry);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The licensed frequency nearest to `frequency` (the lower one of two equally near), or
    // nullptr when the licence holds none.
    const LicensedFrequency* Nearest(Millihertz frequency) const;

    // The widest bandwidth among the frequencies within `tolerance` of `frequency`, with the
    // entry it belongs to; nullptr when none of them gives one.
    const LicensedFrequency* WidestWithin(Millihertz frequency, Millihertz tolerance) const;

    const std::map<Millihertz, LicensedFrequency>& entries() const { return entries_; }

private:
    std::map<Millihertz, LicensedFrequency> entries_;
};

} // namespace rze
