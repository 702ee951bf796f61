/*
 * Writes the channel plan as a CSV table and reads such a table back, either as a bank and channel
 * plan or as a radio program's memory table. Reading is push-driven: Add splits incoming text into
 * lines, EndLine feeds each line to a record splitter set up from the first non-blank line, and
 * TakeRecord sends the first record to TakeHeader and later ones to TakeRow. TakeHeader chooses
 * the mode: for a memory table it builds a MemoryList that TakeMemory hands every row; otherwise
 * TakeRow fills channels_ itself. Finish flushes an unended last line and runs the end checks, and
 * every fault throws PlanCsvError at record_line_.
 */
#include "plan_csv.h"

#include "base/escaped_controls.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "base/unicode.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"
#include "frequency_file.h"
#include "frequency_unit.h"
#include "platform/file_blocks.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace rze {

namespace {

constexpr char16_t kByteOrderMark = u'\uFEFF';

char16_t UpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

std::u16string LowerTrimmed(std::u16string_view text) {
    std::u16string lower(TrimView(text));
    for (char16_t& c : lower) {
        c = LowerAscii(c);
    }
    return lower;
}

} // namespace

// Channels without a frequency get no row. The name's first character becomes the bank field and
// the rest the channel field.
std::vector<std::u16string> PlanCsvLines(const ReceiverChannels& channels) {
    std::vector<std::u16string> lines{std::u16string(kPlanCsvHeader)};
    for (int i = 0; i < kChannelCount; ++i) {
        if (const auto& value = channels[static_cast<std::size_t>(i)]) {
            const std::u16string name = ChannelName(i + 1);
            lines.push_back(name.substr(0, 1) + u',' + name.substr(1) + u',' +
                            ChannelFrequencyText(*value));
        }
    }
    return lines;
}

void WritePlanCsv(const ReceiverChannels& channels, const std::u16string& path,
                  const FileOps& ops) {
    // The lines are ASCII, which UTF-8 and every ANSI code page write alike.
    TextFileWriter writer(path, ops);
    for (const auto& line : PlanCsvLines(channels)) {
        writer.WriteLine(line);
    }
    writer.Commit();
}

// State carries across calls, so a piece may end mid-line or between a CR and its LF. A byte-order
// mark is dropped only as the first character of the whole input.
void PlanCsvParser::Add(std::u16string_view piece) {
    for (const char16_t c : piece) {
        if (!started_) {
            started_ = true;
            if (c == kByteOrderMark) {
                continue;
            }
        }
        // LF, CR LF and a lone CR each end a line.
        if (c == u'\n' && after_cr_) {
            // The CR already ended this line, so the LF is swallowed; after_cr_ keeps this across
            // pieces.
            after_cr_ = false;
            continue;
        }
        after_cr_ = c == u'\r';
        if (c == u'\n' || c == u'\r') {
            EndLine();
        } else if (line_text_.size() == kMaxLineLength) {
            FailTooLong();
        } else {
            line_text_ += c;
        }
    }
}

// line_ counts physical lines, while record_line_ is the line where the current record began,
// since a quoted field may span several lines.
void PlanCsvParser::EndLine() {
    const std::u16string_view line = line_text_;
    if (!splitter_) {
        if (TrimView(line).empty()) { // blank lines before the header
            line_text_.clear();
            // Skipping blank lines before the header moves record_line_ along, so a fault in the
            // header names the header's own line.
            record_line_ = ++line_;
            return;
        }
        // The delimiter is guessed once, from the first non-blank line, and kept for the whole
        // file.
        separator_ = GuessDelimiter(line);
        splitter_.emplace(separator_, kMaxLineLength);
    }
    bool complete = false;
    try {
        complete = splitter_->AddLine(line);
    } catch (const CsvRecordTooLong&) {
        FailTooLong();
    } catch (const Error& error) {
        std::u16string message = error.message();
        // The splitter's message becomes a sentence by upper-casing its first ASCII letter.
        message[0] = UpperAscii(message[0]);
        Fail(std::move(message));
    }
    line_text_.clear();
    ++line_;
    // Fields are taken only once the splitter reports a whole record; record_line_ then moves to
    // the line where the next record starts.
    if (complete) {
        fields_ = splitter_->fields();
        TakeRecord();
        record_line_ = line_;
    }
}

void PlanCsvParser::TakeRecord() {
    // A record with one empty field is a blank line and is skipped, both before and after the
    // header.
    const bool blank = fields_.size() == 1 && TrimView(fields_[0]).empty();
    if (blank) {
        return;
    }
    if (have_header_) {
        TakeRow();
    } else {
        TakeHeader();
    }
}

void PlanCsvParser::FailTooLong() const {
    Fail(Say(RZE_COUNTED("PlanCsv", "Line %1 is longer than %n characters",
                         "Line %1 is longer than %n character"),
             static_cast<std::int64_t>(kMaxLineLength), {DecimalText(record_line_)}));
}

void PlanCsvParser::Fail(std::u16string message) const {
    throw PlanCsvError(record_line_, WithControlsEscaped(message));
}

// A frequency read in part would change unseen, whatever the column after it is for.
void PlanCsvParser::FailOnSplitDecimalComma(std::u16string_view frequency) const {
    // Only the field right after the frequency column is checked. SplitDecimalCommaReason judges
    // from the separator and both texts, and a non-empty reason stops the read.
    const auto next = static_cast<std::size_t>(frequency_column_) + 1;
    if (next < fields_.size()) {
        const std::u16string reason = SplitDecimalCommaReason(separator_, frequency, fields_[next]);
        if (!reason.empty()) {
            Fail(Say(RZE_PHRASE("PlanCsv", "The frequency %1"), {reason}));
        }
    }
}

std::u16string PlanCsvParser::FieldAt(int column) const {
    // A missing column (-1 cast to size_t gives the largest value) and a short row both give an
    // empty field.
    const auto index = static_cast<std::size_t>(column);
    return index < fields_.size() ? std::u16string(TrimView(fields_[index])) : std::u16string();
}

void PlanCsvParser::TakeHeader() {
    std::optional<FrequencyUnit> unit;
    for (int column = 0; column < static_cast<int>(fields_.size()); ++column) {
        // Names are compared lower-cased and trimmed, so " BANK " matches bank.
        const std::u16string name = LowerTrimmed(fields_[static_cast<std::size_t>(column)]);
        const FrequencyColumn frequency = ClassifyFrequencyColumn(name);
        // Exact names are tested before the frequency test, so a column named channel is never
        // taken as a frequency column.
        int* slot = name == u"bank"          ? &bank_column_
                    : name == u"channel"     ? &channel_column_
                    : name == u"location"    ? &location_column_
                    : name == u"name"        ? &name_column_
                    : frequency.is_frequency ? &frequency_column_
                                             : nullptr;
        if (slot == nullptr) {
            continue; // a column of the user's own, such as notes
        }
        // A second column for the same role is ambiguous, and the message names both columns as
        // the file writes them.
        if (*slot >= 0) {
            Fail(Say(RZE_PHRASE("PlanCsv", "The columns \"%1\" and \"%2\" say the same"),
                     {TrimView(fields_[static_cast<std::size_t>(*slot)]),
                      TrimView(fields_[static_cast<std::size_t>(column)])}));
        }
        if (slot == &frequency_column_) {
            unit = frequency.unit;
        }
        *slot = column;
    }
    // A header with Location and bank is read as a plan, which then needs channel too.
    const bool memory_table =
        bank_column_ < 0 && channel_column_ < 0 && location_column_ >= 0 && frequency_column_ >= 0;
    // Only a memory table may leave the frequency unit unnamed.
    if (frequency_column_ >= 0 && !unit && !memory_table) {
        Fail(Say(RZE_PHRASE("PlanCsv",
                            "The frequency column \"%1\" does not name its unit (Hz, kHz or MHz)"),
                 {TrimView(fields_[static_cast<std::size_t>(frequency_column_)])}));
    }
    if (memory_table) {
        memories_.emplace(
            std::u16string(TrimView(fields_[static_cast<std::size_t>(frequency_column_)])), unit);
        std::vector<std::u16string> ignored;
        // Every non-empty header name other than Location and the frequency column goes into the
        // single not-read note.
        for (int column = 0; column < static_cast<int>(fields_.size()); ++column) {
            const std::u16string_view name = TrimView(fields_[static_cast<std::size_t>(column)]);
            if (column != location_column_ && column != frequency_column_ && !name.empty()) {
                ignored.emplace_back(name);
            }
        }
        memories_->IgnoreColumns(std::move(ignored));
    } else {
        for (const auto& [column, name] :
             {std::pair{bank_column_, u"bank"}, std::pair{channel_column_, u"channel"},
              std::pair{frequency_column_, u"frequency_mhz"}}) {
            if (column < 0) {
                // The column names and the header are the file's own words.
                Fail(Say(RZE_PHRASE("PlanCsv", "The header has no column \"%1\" (%2)"),
                         {name, kPlanCsvHeader}));
            }
        }
    }
    // In plan mode *unit is always set: a missing frequency column fails in the loop above, and
    // one without a unit fails at the earlier check.
    unit_ = memories_ ? memories_->Unit() : *unit;
    // header_fields_ bounds the extra-field check in TakeRow.
    header_fields_ = fields_.size();
    have_header_ = true;
}

// The frequency of the row in MHz, none when its field is empty.
std::optional<long double> PlanCsvParser::FrequencyOfRow(std::u16string frequency) const {
    if (frequency.empty()) {
        return std::nullopt;
    }
    // With ";" or tab as separator and no "." in the text, commas become points, so "462,5" reads
    // as 462.5.
    if (separator_ != u',' && frequency.find(u'.') == std::u16string::npos) {
        for (char16_t& c : frequency) {
            c = c == u',' ? u'.' : c;
        }
    }
    try {
        // MegahertzText moves the unit's power of ten into the exponent, so the value is rounded
        // once, when it is parsed as MHz.
        return StrToFloatWith(MegahertzText(frequency, unit_), u'.', 0);
    } catch (const ConversionError& error) {
        Fail(ConversionError(frequency).message()); // the text as the file gives it
    }
}

void PlanCsvParser::TakeMemory() {
    const std::u16string frequency = FieldAt(frequency_column_);
    FailOnSplitDecimalComma(frequency);
    const std::optional<long double> value = FrequencyOfRow(frequency);
    // MemoryList's Error messages become PlanCsvError at this row's line.
    try {
        memories_->Take(record_line_, FieldAt(location_column_),
                        name_column_ >= 0 ? FieldAt(name_column_) : std::u16string(), value);
    } catch (const Error& error) {
        Fail(error.message());
    }
}

void PlanCsvParser::TakeRow() {
    // A field beyond the header's is most likely part of a number with a decimal comma in a
    // table separated by commas ("461,025"): reading it would change the frequency.
    for (std::size_t i = header_fields_; i < fields_.size(); ++i) {
        if (!TrimView(fields_[i]).empty()) {
            Fail(Say(RZE_PHRASE("PlanCsv", "The row has more fields than the header (\"%1\"; a "
                                           "decimal comma in a table separated by commas?)"),
                     {TrimView(fields_[i])}));
        }
    }
    // Memory tables skip the bank and channel checks, but the extra-field check above applies to
    // both modes.
    if (memories_) {
        TakeMemory();
        return;
    }
    const std::u16string bank = FieldAt(bank_column_);
    const std::u16string channel = FieldAt(channel_column_);
    const std::u16string frequency = FieldAt(frequency_column_);
    FailOnSplitDecimalComma(frequency);

    int bank_index = -1;
    if (bank.size() == 1) {
        const char16_t letter = LowerAscii(bank[0]);
        // The bank letter, in either case, picks a block of kRowsPerBank channels: L 0, M 1, H 2.
        bank_index = letter == u'l' ? 0 : letter == u'm' ? 1 : letter == u'h' ? 2 : -1;
    }
    if (bank_index < 0) {
        Fail(Say(RZE_PHRASE("PlanCsv", "\"%1\" is not a bank (L, M or H)"), {bank}));
    }
    if (channel.size() != 1 || channel[0] < u'1' || channel[0] > u'9') {
        Fail(Say(RZE_PHRASE("PlanCsv", "\"%1\" is not a channel number (1 to 9)"), {channel}));
    }
    // For example, M3 gives 1 * kRowsPerBank + 2, and ChannelName gets that index plus one.
    const int index = bank_index * kRowsPerBank + (channel[0] - u'1');
    const std::u16string name = ChannelName(index + 1);
    auto& given_on = given_on_[static_cast<std::size_t>(index)];
    if (given_on != 0) {
        Fail(Say(RZE_PHRASE("PlanCsv", "Channel %1 is given again (first on line %2)"),
                 {name, DecimalText(given_on)}));
    }
    // The channel counts as given from this line even when its frequency is empty, so a later row
    // for it is still a duplicate.
    given_on = record_line_;
    const std::optional<long double> read = FrequencyOfRow(frequency);
    if (!read) {
        return;
    }
    const long double value = *read;
    // Unlike a memory table, a plan row out of range always stops the read.
    if (!IsValidFreq(value)) {
        Fail(Say(RZE_PHRASE("PlanCsv", "Channel %1: %2 MHz is %3"),
                 {name, FormatFixedWith(value, 4, u'.'), OutsideChannelRangeText()}));
    }
    channels_[static_cast<std::size_t>(index)] = value;
}

ReceiverChannels PlanCsvParser::Finish() {
    const bool unended = !line_text_.empty();
    if (unended) {
        EndLine();
    }
    // No line follows a last line without its line end.
    record_line_ = std::min(record_line_, unended ? line_ - 1 : line_);
    // A quoted field left open at the end would otherwise lose its record without a word.
    if (splitter_ && splitter_->InQuotes()) {
        Fail(Say(RZE_PHRASE("PlanCsv", "A quoted field is not closed")));
    }
    if (!have_header_) {
        Fail(Say(RZE_PHRASE("PlanCsv", "The file has no header row (%1)"), {kPlanCsvHeader}));
    }
    return memories_ ? memories_->Channels() : channels_;
}

std::vector<PlanCsvNote> PlanCsvParser::Notes() const {
    return memories_ ? memories_->Notes() : std::vector<PlanCsvNote>();
}

PlanCsvReading ReadPlanCsvWithNotes(const std::u16string& path) {
    PlanCsvParser parser;
    Utf8Decoder decoder;
    std::u16string text;
    // Each block is decoded and passed on at once, so the whole file is never held in memory.
    ReadFileInBlocks(path, [&](std::string_view block) {
        text.clear();
        decoder.Decode(block, text);
        parser.Add(text);
    });
    text.clear();
    // Whatever the decoder still holds must reach the parser before Finish runs.
    decoder.Finish(text);
    parser.Add(text);
    PlanCsvReading reading;
    reading.channels = parser.Finish();
    reading.notes = parser.Notes();
    return reading;
}

ReceiverChannels ReadPlanCsv(const std::u16string& path) {
    return ReadPlanCsvWithNotes(path).channels;
}

} // namespace rze
