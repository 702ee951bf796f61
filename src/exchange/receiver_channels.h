#pragma once

#include "channel_names.h"
#include "channel_plan/cell_store.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
#include "frequency_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A plan as the receiver takes it from a frequency list file: 27 channels named by bank letter
// and channel number (L1 to L9, M1 to M9, H1 to H9) as the file's lines address them, each with
// a frequency or none. The editor's table shows some files with banks L and M exchanged, and it
// shows frequencies to four decimals; here neither is hidden.
namespace rze {

// The channels the lines of the file set, by the reader's rules (a later line for the same
// channel wins; a line without the flag "A" or with a frequency outside 100 to 800 MHz sets
// nothing). Raises what ReadFreq raises; `recorder`, when given, keeps what the read found
// (the lines read, to say where an error stopped it).
ReceiverChannels ReadReceiverChannels(const std::u16string& path,
                                      ChannelRecorder* recorder = nullptr);

// The channels a file saved from the table now would give: Save packs the table and writes
// FrequencyListLines. The table itself is left as it is. The account of a Save (save_account.h)
// is made of this and RowsOfSavedChannels; everything else reads that account.
ReceiverChannels ChannelsAsSaved(const CellStore& store);

// The channels that the 27 lines a writer gives (L1 first, each under its own name) set.
ReceiverChannels ChannelsOfLines(const std::array<std::u16string, kChannelCount>& lines);

// For each channel (index 0 is L1), the table row that Save would write it from: the row of a
// valid text, found through Pack and WrittenChannelName; for a channel that
// no text gives, the row where Open would put it, unless that row holds the text of another
// channel (then 0).
std::array<int, kChannelCount> RowsOfSavedChannels(const CellStore& store);

// Fills the table with the channels as reading a file that gives them does: Clear All, each
// channel's row (L1 is row 1, H9 row 27) set to its frequency as FrequencyText shows it (four
// decimals, or more where the value has them, in the locale's form), banks L and M exchanged when
// 18 rows or fewer are set (true then). Without the Pack of Open, SaveFreq writes the table back
// under the same names, gaps included.
bool PlaceChannels(CellStore& store, const ReceiverChannels& channels);

// PlaceChannels and then Pack, as opening a file that gives the channels does. Saving the table
// may therefore give other channels (ChannelsAsSaved tells which).
void LoadChannels(CellStore& store, const ReceiverChannels& channels);

// The 27 lines (without line ends, L1 first) of the file that gives exactly these channels,
// each under its own name: every line as SaveFreq writes it, four decimals, and the unused
// channel's line "461.0000,U" for a channel without a frequency.
std::array<std::u16string, kChannelCount> ChannelListLines(const ReceiverChannels& channels);

// Writes those lines as SaveFreq writes a file, status texts included. Raises InOutError.
void SaveChannelList(const ReceiverChannels& channels, const std::u16string& path,
                     StatusSink& status, const FileOps& ops = SystemFileOps());

// A frequency as the sheet and the comparison show it: four decimals with "." ("462.5000"), or
// more when the value has more ("461.02504").
std::u16string ChannelFrequencyText(long double value);

struct ChannelDifference {
    int index = 0;
    std::optional<long double> before;
    std::optional<long double> after;
};

// The channels whose frequency differs, L1 first: a channel set in one plan only, or two
// frequencies whose ChannelFrequencyText differ (18 significant digits).
std::vector<ChannelDifference> CompareChannels(const ReceiverChannels& before,
                                               const ReceiverChannels& after);

// "M3: 462.5000 -> 462.5250", "H1: (none) -> 463.0000". Each frequency as its file holds it
// (ChannelFrequencyText), said in `form`: "M4: 462.5562 -> 462.55625".
std::u16string DescribeDifference(const ChannelDifference& difference,
                                  NumberForm form = NumberForm::kFile);

} // namespace rze
