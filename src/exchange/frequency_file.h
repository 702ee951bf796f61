#pragma once

#include "channel_plan/cell_store.h"
#include "channel_plan/channel_table.h"
#include "file_reading.h"
#include "platform/file_ops.h"
#include "status_sink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The frequency list file: 27 lines such as "L1:461.0250,A", banks L, M and H of nine channels.
// The file is locale-independent: its frequency fields always carry "." as decimal separator,
// while the texts in the table keep the locale's form.
namespace rze {

struct LineOutcome;

// One channel of a file: its name and its frequency field, as "L1" and "461.0250".
struct FileChannel {
    std::u16string name;
    std::u16string frequency;

    bool operator==(const FileChannel&) const = default;
};

// What a read of a frequency list file found, also when an error ended it.
struct FrequencyListRead {
    // The channels the lines set, under the names the file gave them (L1 first); a read ended
    // by an error gives those set before it.
    std::vector<FileChannel> channels;
    // The line (counted from 1) at which an error ended the read of an opened file; 0 when the
    // read reached the end of the file, or the file could not be opened.
    std::int64_t stopped_at_line = 0;
    // The channels with their values as the lines hold them, and what the read passed over.
    FileReading reading;
};

// The longest line the reader takes, without the blanks at its ends. A frequency line has a
// dozen characters; a longer one is read only when it is a comment (its first character is
// ";"), which says all there is to know about it. Any other line beyond this length ends the
// read with an error that names it: no reading of it would be sound within the reader's bounded
// memory, as the fields of a line are found by searching all of it.
inline constexpr std::size_t kMaxLineLength = 65536;

// Told what the reader does with each line, for tools that explain a file.
class ReadObserver {
public:
    virtual ~ReadObserver() = default;
    // The file is open: errors from here on come from its content.
    virtual void Opened() {}
    // `number` counts the lines of the file from 1.
    virtual void LineRead(std::int64_t number, const LineOutcome& outcome) = 0;
    // The read reached the end of the file and exchanged rows 1 to 9 with rows 10 to 18.
    virtual void LowBanksExchanged() {}
    // The read stopped at line `number` before the end of the file: an error, a NUL, or a
    // byte 26 with lines after it; not for a line too long, whose error names it. The lines
    // after it are still looked at, never taken.
    virtual void Stopped(std::int64_t /*number*/) {}
    // A line after the stop that holds anything, as the reader would have taken it (kind
    // Empty when it could not be read).
    virtual void LineAfterStop(std::int64_t /*number*/, const LineOutcome& /*outcome*/) {}
};

// Sets channel rows from the lines of the file, each to its frequency as FrequencyText shows it:
// four decimals, or more where the line holds more, so that the table shows the value the file
// holds and marks the rounding Save would make. When the read reaches the end of the file and
// the table then holds 18 valid rows or fewer, rows 1 to 9 and rows 10 to 18 are exchanged:
// the mirror of SaveFreq's bank order, so that a file read and saved again keeps its bytes.
// Raises InOutError, ConversionError or Error "Line %d is longer than 65536 characters"
// (kMaxLineLength); rows set by earlier lines keep their text, where the lines put them.
// Memory stays bounded and time linear whatever the size of the file.
void ReadFreq(CellStore& store, const std::u16string& path, StatusSink& status,
              ReadObserver* observer = nullptr);

// Writes the 27 lines of the table to the file through TextFileWriter. Raises InOutError; a
// file that is replaced is then left as it was (a FIFO, a device or a file that must be written
// in place may hold part of the new lines: see AtomicReplacement).
void SaveFreq(const CellStore& store, const std::u16string& path, StatusSink& status,
              const FileOps& ops = SystemFileOps());

// The last step of a read that reached the end of the file, the mirror of SaveFreq's bank
// order: exchanges rows 1 to 9 with rows 10 to 18 when at most 18 rows of the table hold a
// valid frequency. True when it exchanged them.
bool ExchangeLowBanksIfFew(CellStore& store);

// The 27 lines SaveFreq writes for the table (without their line ends), L1 first.
std::array<std::u16string, kLastChannelRow> FrequencyListLines(const CellStore& store);

// The name ("L1" to "H9") under which SaveFreq writes row `row` of a table that holds
// `valid_rows` valid rows: with 18 or fewer, rows 1 to 9 go to bank M and rows 10 to 18 to L.
std::u16string WrittenChannelName(int row, int valid_rows);

// ReadFreq that says what it found in `found`, which is filled also when an error ends the
// read (the error is then raised as ReadFreq raises it).
void ReadFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       FrequencyListRead& found);

// What Open does once the user has chosen a file: Clear All, read, Pack (not after an error).
// The editor and rze open plans through it. `observer`, when given, sees the lines read.
void OpenFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       ReadObserver* observer = nullptr);
// The same, saying what the read found in `found` as ReadFrequencyList does.
void OpenFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       FrequencyListRead& found);

// What Save says beside its own status text, `saved_status`, when the file it wrote holds less
// or other than the table showed: "Saved 2 channels to a.cfg; left out row 3 "abc" (not a
// number); row 4 "462,5" written as 462.0000" (`left_out`, then `shortened`), then "; " and
// `renamed` (RenamedBySaveText) when that is not empty. Empty when there is nothing to say.
std::u16string SaveNotes(int saved_channels, std::u16string_view file_name,
                         const std::vector<std::u16string>& left_out, std::u16string_view renamed,
                         std::u16string_view saved_status,
                         const std::vector<std::u16string>& shortened = {});

// What Save does once the user has chosen a file: Pack, write.
void SaveFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       const FileOps& ops = SystemFileOps());

} // namespace rze
