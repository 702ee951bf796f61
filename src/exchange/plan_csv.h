#pragma once

#include "base/errors.h"
#include "csv_record.h"
#include "frequency_unit.h"
#include "memory_list.h"
#include "platform/file_ops.h"
#include "receiver_channels.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A plan as a CSV table for spreadsheets: a header row "bank,channel,frequency_mhz", then one
// row per channel that has a frequency, L1 first ("M3,..." is written "M,3,462.5000"). UTF-8,
// "." as the decimal separator in every locale, CR LF line ends.
namespace rze {

inline constexpr std::u16string_view kPlanCsvHeader = u"bank,channel,frequency_mhz";

// An error in the content of a CSV file, at the line where its row begins (from 1).
class PlanCsvError : public Error {
public:
    PlanCsvError(std::int64_t line, std::u16string message)
        : Error(std::move(message)), line_(line) {}
    std::int64_t line() const noexcept { return line_; }

private:
    std::int64_t line_;
};

// The lines of the table, without line ends.
std::vector<std::u16string> PlanCsvLines(const ReceiverChannels& channels);

// Writes the table through the safe save, as the frequency list file is written. Raises
// InOutError.
void WritePlanCsv(const ReceiverChannels& channels, const std::u16string& path,
                  const FileOps& ops = SystemFileOps());

// Reads a CSV table a piece at a time. Its header names the columns "bank", "channel" and a
// frequency column named with its unit ("frequency_mhz", "Frequency (kHz)", "Hz": see
// ClassifyFrequencyColumn), in any order and case, among any others. The separator is the one
// of ",", ";" and tab that the header's line holds most often (GuessDelimiter); where it is not
// ",", a decimal comma is read too. Records are split by CsvRecordSplitter (quoted fields as
// RFC 4180 has them; text after a closing quote is refused). A row with an empty frequency sets
// nothing; blank lines are skipped. Lines end at LF, CR LF or a lone CR. Every fault ends the read
// with PlanCsvError at its line (control characters escaped): a
// missing or ambiguous column, a bank other than L, M or H, a channel other than 1 to 9, a channel
// given twice, a frequency that is not a number or lies outside 100 to 800 MHz, a row with a field
// beyond the header's that is not empty, where "," separates, a frequency of digits alone
// followed by a field of three digits (a decimal comma that split the number), a row longer than
// 65536 characters. Memory stays bounded whatever the input.
//
// A header with a column "Location" and a frequency column but no "bank" and "channel" is a
// radio program's memory table instead: its memories fill the channels as MemoryList has it, its
// frequency column may name no unit (then MHz, while every value is a channel's), and what the
// read leaves out is named in Notes.
class PlanCsvParser {
public:
    void Add(std::u16string_view piece);
    ReceiverChannels Finish();
    // After Finish: what the read took otherwise than the table gives it, or left out.
    std::vector<PlanCsvNote> Notes() const;

private:
    void EndLine();
    void TakeRecord();
    [[noreturn]] void FailTooLong() const;
    void TakeHeader();
    void TakeRow();
    [[noreturn]] void Fail(std::u16string message) const;
    void FailOnSplitDecimalComma(std::u16string_view frequency) const;
    std::u16string FieldAt(int column) const;
    std::optional<long double> FrequencyOfRow(std::u16string frequency) const;
    void TakeMemory();

    bool started_ = false;     // the first character (a byte-order mark is skipped) has come
    bool after_cr_ = false;    // a CR ended the last line: an LF right after it goes with it
    bool have_header_ = false; // the header row is read
    std::size_t header_fields_ = 0;
    char16_t separator_ = 0; // unknown until the header's line shows it
    std::optional<CsvRecordSplitter> splitter_;
    std::u16string line_text_; // the line being read, up to the line length rule's limit
    std::int64_t line_ = 1;    // its number
    std::int64_t record_line_ = 1;
    std::vector<std::u16string> fields_;
    int bank_column_ = -1;
    int channel_column_ = -1;
    int frequency_column_ = -1;
    int location_column_ = -1;
    int name_column_ = -1;
    std::optional<MemoryList> memories_; // a radio program's table
    FrequencyUnit unit_ = FrequencyUnit::kMegahertz;
    ReceiverChannels channels_;
    std::array<std::int64_t, kChannelCount> given_on_{}; // the line of each channel's row
};

// Reads a CSV file with PlanCsvParser. Raises InOutError or PlanCsvError.
ReceiverChannels ReadPlanCsv(const std::u16string& path);

// The channels a CSV file gives and the notes on what the read left out.
struct PlanCsvReading {
    ReceiverChannels channels;
    std::vector<PlanCsvNote> notes;
};

// ReadPlanCsv with the parser's notes.
PlanCsvReading ReadPlanCsvWithNotes(const std::u16string& path);

} // namespace rze
