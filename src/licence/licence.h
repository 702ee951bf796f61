#pragma once

#include "base/errors.h"
#include "base/phrase.h"
#include "licence_number.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Who holds a licence, as a list names it; any of the three may be empty.
struct LicenceHolder {
    std::u16string number;
    std::u16string call_sign;
    std::u16string licensee;

    bool Named() const { return !number.empty() || !call_sign.empty() || !licensee.empty(); }
    // Whether `choice` is its number, call sign or licensee, without regard to case or to
    // blanks at the ends of either.
    bool Matches(std::u16string_view choice) const;
    // What chooses it again among the others: its number, else its call sign, else its licensee.
    std::u16string Choice() const;

    auto operator<=>(const LicenceHolder&) const = default;
    bool operator==(const LicenceHolder&) const = default;
};

// A licence of a list, with the count of the list's rows that grant it a frequency.
struct LicenceFound {
    LicenceHolder holder;
    std::size_t frequencies = 0;
};

// "Us Survey Ltd, licence 1000001", "licence 1000001" or "Us Survey Ltd"; the call sign stands
// for a number the list does not give.
std::u16string LicenceHolderText(const LicenceHolder& holder);

// "Us Survey Ltd, licence 1000001: 2 frequencies".
std::u16string LicenceFoundText(const LicenceFound& found);

// A list that holds several licences read without the choice of one, or with a choice that
// names none of them or several; found() lists the licences to choose from.
class LicenceChoiceNeeded : public LicenceReadError {
public:
    LicenceChoiceNeeded(const std::u16string& file, const std::u16string& reason,
                        std::vector<LicenceFound> found)
        : LicenceReadError(file, 0, reason), found_(std::move(found)) {}
    const std::vector<LicenceFound>& found() const noexcept { return found_; }

private:
    std::vector<LicenceFound> found_;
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

// The frequencies of one licence, each once: a list of several is read for one of them alone
// (LicenceChoice), so that another's grant never counts as the user's.
class Licence {
public:
    // Adds a frequency; one already held keeps the wider of the two bandwidths the licence
    // grants on it. False when the frequency is new and kMostLicensedFrequencies are held
    // already.
    [[nodiscard]] bool Add(const LicensedFrequency& entry);

    // Who holds the licence, when the list names it.
    const std::optional<LicenceHolder>& holder() const { return holder_; }
    void SetHolder(const LicenceHolder& holder) { holder_ = holder; }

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
    std::optional<LicenceHolder> holder_;
};

} // namespace rze
