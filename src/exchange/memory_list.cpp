/*
 * Collects a memory table's rows into at most kChannelCount channels, ordered by Location number,
 * and gathers notes on what it left out. Take checks each row's Location (a whole number, not
 * already kept), then leaves the memory out with a bounded note, throws for an out-of-range value
 * in a column without a unit, or keeps it in a map keyed by Location. When the map outgrows the
 * channels, Take drops the highest Location. Channels lays the kept memories out in Location
 * order, and Notes puts the table-wide notes before the row notes, which it sorts by line.
 */
#include "memory_list.h"

#include "base/errors.h"
#include "base/escaped_controls.h"
#include "base/list_of.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_names.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"

#include <algorithm>
#include <utility>

namespace rze {

namespace {

// Locations are memory numbers of a few digits; more would overflow.
constexpr std::size_t kMaxLocationDigits = 18;

std::u16string Quoted(std::u16string_view text) {
    return u"\"" + std::u16string(text) + u"\"";
}

// Accepts digits only, with no sign or spaces. Empty text and texts over kMaxLocationDigits give
// none, so the int64 sum cannot overflow: eighteen nines is below the int64 maximum of about
// 9.2e18.
std::optional<std::int64_t> WholeNumber(std::u16string_view text) {
    if (text.empty() || text.size() > kMaxLocationDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

MemoryList::MemoryList(std::u16string column, std::optional<FrequencyUnit> unit)
    : column_(std::move(column)), unit_(unit) {}

void MemoryList::IgnoreColumns(std::vector<std::u16string> names) {
    ignored_ = std::move(names);
}

// A column that names no unit is read as MHz; Take's range check then decides whether that reading
// holds.
FrequencyUnit MemoryList::Unit() const {
    return unit_.value_or(FrequencyUnit::kMegahertz);
}

// Adds the name, with control characters escaped, only when the row has one, so a nameless row
// reads as Memory 5 alone.
std::u16string MemoryList::Described(std::int64_t location, std::u16string_view name) {
    if (name.empty()) {
        return Say(RZE_PHRASE("MemoryList", "Memory %1"), {DecimalText(location)});
    }
    return Say(RZE_PHRASE("MemoryList", "Memory %1 (\"%2\")"),
               {DecimalText(location), WithControlsEscaped(name)});
}

// Only the first kNamedMemoriesLeftOut calls keep their text; later calls only raise the count, so
// a huge table cannot grow left_out_. Call order is not line order, which is why Notes sorts.
void MemoryList::LeaveOut(std::int64_t line, std::u16string text) {
    if (left_out_.size() < kNamedMemoriesLeftOut) {
        left_out_.push_back({line, std::move(text)});
    } else {
        ++more_left_out_;
    }
}

void MemoryList::Take(std::int64_t line, std::u16string_view location, std::u16string_view name,
                      std::optional<long double> megahertz) {
    const std::u16string location_text(TrimView(location));
    const std::optional<std::int64_t> number = WholeNumber(location_text);
    if (!number) {
        throw Error(Say(RZE_PHRASE("MemoryList", "The Location \"%1\" is not a whole number"),
                        {location_text}));
    }
    // Looks only at kept_, so a Location repeated after its first row was left out (no frequency,
    // out of range, or pushed past the channels) is taken as new.
    if (const auto first = kept_.find(*number); first != kept_.end()) {
        throw Error(Say(RZE_PHRASE("MemoryList", "Location %1 is given again (first on line %2)"),
                        {DecimalText(*number), DecimalText(first->second.line)}));
    }
    if (!megahertz) {
        LeaveOut(line, Say(RZE_PHRASE("MemoryList", "%1 left out: it has no frequency"),
                           {Described(*number, name)}));
        return;
    }
    // Set for any row with a frequency, so Notes reports the MHz reading only when at least one
    // value was read that way.
    read_any_ = true;
    if (!IsValidFreq(*megahertz)) {
        const std::u16string value =
            Say(RZE_PHRASE("MemoryList", "%1 MHz is %2"),
                {FormatFixedWith(*megahertz, 4, u'.'), OutsideChannelRangeText()});
        if (!unit_) {
            // Another unit, or values of another kind: no guess is safe.
            throw Error(Say(RZE_PHRASE("MemoryList",
                                       "The frequency column \"%1\" names no unit, and %2: name "
                                       "its unit in the header (Hz, kHz or MHz)"),
                            {column_, value}));
        }
        // With the unit named, the value is taken as a real frequency the channels cannot hold, so
        // only this memory is dropped and the read goes on.
        LeaveOut(line, Say(RZE_PHRASE("MemoryList", "%1 left out: %2"),
                           {Described(*number, name), value}));
        return;
    }
    // Inserting first and trimming afterwards keeps the kChannelCount lowest Locations. For
    // example, with Locations 1 to 27 kept, a row with Location 0 pushes out Location 27, possibly
    // a row from an earlier line, and the note gives that memory's own line.
    kept_[*number] = Memory{line, std::u16string(name), *megahertz};
    if (kept_.size() > static_cast<std::size_t>(kChannelCount)) {
        const auto last = std::prev(kept_.end());
        LeaveOut(last->second.line,
                 Say(RZE_COUNTED("MemoryList",
                                 "%1 left out: the %n channels are filled by memories with lower "
                                 "Locations",
                                 "%1 left out: the %n channel is filled by a memory with a lower "
                                 "Location"),
                     kChannelCount, {Described(last->first, last->second.name)}));
        kept_.erase(last);
    }
}

// Ascending Location fills the channels from index 0, so gaps close up: Locations 2, 5 and 9 land
// in the first three channels. kept_ never exceeds kChannelCount, so index stays in range.
ReceiverChannels MemoryList::Channels() const {
    ReceiverChannels channels;
    std::size_t index = 0;
    for (const auto& [location, memory] : kept_) {
        channels[index++] = memory.megahertz;
    }
    return channels;
}

std::vector<PlanCsvNote> MemoryList::Notes() const {
    std::vector<PlanCsvNote> notes;
    if (!unit_ && read_any_) {
        notes.push_back(
            {0, Say(RZE_PHRASE("MemoryList", "The column \"%1\" names no unit: read as MHz, as "
                                             "every value lies from 100 to 800 MHz"),
                    {column_})});
    }
    if (!ignored_.empty()) {
        std::vector<std::u16string> quoted;
        for (const auto& name : ignored_) {
            quoted.push_back(Quoted(WithControlsEscaped(name)));
        }
        const std::u16string names = JoinedList(quoted);
        notes.push_back(
            {0, Say(RZE_COUNTED("MemoryList",
                                "The columns %1 are not read: a channel holds a frequency alone",
                                "The column %1 is not read: a channel holds a frequency alone"),
                    static_cast<std::int64_t>(ignored_.size()), {names})});
    }
    std::vector<PlanCsvNote> rows = left_out_;
    // The sort is stable, so notes on the same line keep the order in which they were left out. It
    // sorts a copy because the method is const.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlanCsvNote& a, const PlanCsvNote& b) { return a.line < b.line; });
    notes.insert(notes.end(), rows.begin(), rows.end());
    if (more_left_out_ > 0) {
        notes.push_back({0, Say(RZE_COUNTED("MemoryList", "Left out %n more memories",
                                            "Left out %n more memory"),
                                more_left_out_)});
    }
    return notes;
}

} // namespace rze
