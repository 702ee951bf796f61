#pragma once

#include "channel_plan/channel_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rze {

inline constexpr int kChannelCount = kLastChannelRow;

// The frequency of each channel a file sets, none for the others. Index 0 is L1 (row 1), 9 is M1,
// 18 is H1.
using ReceiverChannels = std::array<std::optional<long double>, kChannelCount>;

// The ways in which a line of a frequency list file sets no channel, or not the one it names,
// that a Save of the plan loses or changes.
enum class PassedOver {
    kComment,     // ";..."
    kNotActive,   // a flag other than "A" (Save's own line for an unused channel excepted)
    kNoChannel,   // a name beyond L1 to H9, as "H10"
    kOutOfRange,  // a frequency outside 100 to 800 MHz
    kNameMisread, // read as another channel than it names, as "M0" (L9) or "m4" (L4)
    kRunTogether, // holds lines ended by a lone CR, read as one
    kCount
};

// How many lines of one kind a file holds; the first few of them are kept with their text.
struct PassedLine {
    std::int64_t number = 0;
    std::u16string text; // at most kPassedLineLength characters of the line
    int channel = 0;     // the channel the line is read as (1 is L1), 0 for none
    bool operator==(const PassedLine&) const = default;
};
struct PassedLines {
    std::int64_t count = 0;
    std::vector<PassedLine> first; // at most kNamedPassedLines
    bool operator==(const PassedLines&) const = default;
};
inline constexpr std::size_t kNamedPassedLines = 5;
inline constexpr std::size_t kPassedLineLength = 40;

// What a read of a frequency list file found beyond the channels: the lines it passed over
// without a word. Bounded whatever the size of the file.
struct FileReading {
    // The value each channel ends with (a later line for the same channel wins), L1 first.
    ReceiverChannels channels;
    // For each channel, the line that set it first and its value there, the line that set it
    // last, and how many lines set it; a channel that more than one line sets keeps the last.
    std::array<std::int64_t, kChannelCount> first_line{};
    std::array<long double, kChannelCount> first_value{};
    std::array<std::int64_t, kChannelCount> last_line{};
    std::array<std::int64_t, kChannelCount> times_set{};
    // The lines passed over, by kind.
    std::array<PassedLines, static_cast<std::size_t>(PassedOver::kCount)> passed_over;
    // The line at which the read stopped before the end of the file (an error, a NUL, a byte
    // 26 with lines after it), 0 when it read all; the lines after it that hold anything, and
    // the channels they would have set (a later line wins), none of which the read took.
    std::int64_t stopped_at_line = 0;
    std::int64_t lines_after_stop = 0;
    ReceiverChannels unreached;

    const PassedLines& Passed(PassedOver kind) const {
        return passed_over[static_cast<std::size_t>(kind)];
    }
};

} // namespace rze
