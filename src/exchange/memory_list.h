#pragma once

#include "frequency_file.h"
#include "frequency_unit.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The memories of a radio program's CSV table ("Location,Name,Frequency,..." in MHz, one memory
// a row) taken as a plan: the memories in the order of their Location numbers fill the channels
// from L1 on, as an import fills the table's rows, whatever order the rows come in.
namespace rze {

// What a read says besides its channels: at the line of the row it is about (from 1), or at line
// 0 when it is about the whole table.
struct PlanCsvNote {
    std::int64_t line = 0;
    std::u16string text;
    bool operator==(const PlanCsvNote&) const = default;
};

// The memories left out that are named one by one; the rest are counted, so that a table of
// thousands of memories gives notes a person can read.
inline constexpr std::size_t kNamedMemoriesLeftOut = 20;

// Takes the rows of the table one at a time and keeps only the memories that will fill channels,
// so memory stays bounded whatever the number of rows.
class MemoryList {
public:
    // `column` is the frequency column's name as the header gives it; `unit` is the unit the name
    // gives, none when it gives none: the values are then read as MHz while each of them lies in
    // the channels' range, and one outside it ends the read.
    MemoryList(std::u16string column, std::optional<FrequencyUnit> unit);

    // The columns that are not read, named in one note.
    void IgnoreColumns(std::vector<std::u16string> names);

    // The frequency column's unit, to read its values with.
    FrequencyUnit Unit() const;

    // One memory: its Location's text, its name (empty where the table has none) and its
    // frequency in MHz, none when the field is empty. A memory outside the channels' range in a
    // column that names its unit, one without a frequency and one beyond the 27th are left out
    // and named. Raises Error, to be reported at the row's line, for a Location that is not a
    // whole number, a Location given twice among the memories that fill channels, and a value
    // outside the range in a column that names no unit.
    void Take(std::int64_t line, std::u16string_view location, std::u16string_view name,
              std::optional<long double> megahertz);

    // The channels, the first memory in L1.
    ReceiverChannels Channels() const;

    // The notes, those on the whole table first, then those on rows in the order of their lines.
    std::vector<PlanCsvNote> Notes() const;

private:
    struct Memory {
        std::int64_t line = 0;
        std::u16string name;
        long double megahertz = 0;
    };

    void LeaveOut(std::int64_t line, std::u16string text);
    static std::u16string Described(std::int64_t location, std::u16string_view name);

    std::u16string column_;
    std::optional<FrequencyUnit> unit_;
    std::vector<std::u16string> ignored_;
    bool read_any_ = false;               // some memory gave a frequency
    std::map<std::int64_t, Memory> kept_; // by Location: at most 27
    std::vector<PlanCsvNote> left_out_;   // named, at most kNamedMemoriesLeftOut
    std::int64_t more_left_out_ = 0;      // left out beyond those
};

} // namespace rze
