#pragma once

#include "channel_plan/channel_table.h"

#include <array>
#include <cstdint>
#include <optional>

namespace rze {

inline constexpr int kChannelCount = kLastChannelRow;

// The frequency of each channel a file sets, none for the others. Index 0 is L1 (row 1), 9 is M1,
// 18 is H1.
using ReceiverChannels = std::array<std::optional<long double>, kChannelCount>;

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
    // The lines that held a CR without an LF (their lines run together and are read as one):
    // how many, and the first of them.
    std::int64_t run_together_lines = 0;
    std::int64_t first_run_together_line = 0;
};

} // namespace rze
