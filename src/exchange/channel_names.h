#pragma once

#include "file_reading.h"
#include "frequency_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names under which a frequency list file holds its frequencies ("L1" to "H9"). The writer
// chooses the banks by how many channels the table holds, so a file written by hand or by
// another tool may come back with its frequencies under other names; the receiver then finds
// them there.
namespace rze {

// The name of a row as the reader takes it: L1 to L9 are rows 1 to 9, M rows 10 to 18, H rows
// 19 to 27.
std::u16string ChannelName(int row);
// The row of a name ChannelName gives; 0 for any other text.
int ChannelRow(std::u16string_view name);

// The channels that have a frequency, in the order of their names (L1 first), each frequency
// with four decimals and ".", as a file's line gives it.
std::vector<FileChannel> NamedChannels(const ReceiverChannels& channels);

// Watches a read: the channels its lines set (a later line for the same row wins), what it
// passed over, and the number of lines read, to say where a read that ended in an error
// stopped.
class ChannelRecorder final : public ReadObserver {
public:
    void Opened() override { opened_ = true; }
    void LineRead(std::int64_t number, const LineOutcome& outcome) override;
    void Stopped(std::int64_t number) override { reading_.stopped_at_line = number; }
    void LineAfterStop(std::int64_t number, const LineOutcome& outcome) override;

    bool opened() const { return opened_; }
    std::int64_t lines() const { return lines_; }
    // The channels set, in the order of their names (L1 first).
    std::vector<FileChannel> Channels() const;
    // Their frequencies as the lines wrote them.
    const ReceiverChannels& Values() const { return reading_.channels; }
    const FileReading& Reading() const { return reading_; }

private:
    bool opened_ = false;
    std::int64_t lines_ = 0;
    FileReading reading_;
};

} // namespace rze
