#include "frequency_file.h"

#include "base/errors.h"
#include "base/escaped_controls.h"
#include "base/list_of.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_names.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/frequency_text.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"
#include "frequency_line.h"
#include "platform/text_file.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace rze {

namespace {

// Up to this many valid rows, the writer takes bank L from rows 10 to 18 and bank M from rows
// 1 to 9; with more, L from rows 1 to 9 and M from rows 10 to 18.
constexpr int kMostRowsWithBanksExchanged = 2 * kRowsPerBank;

// The values the lines of a file have set so far, one per row. The texts go into the table at
// the end of the read, and also when an error ends it: a row set many times is formatted once,
// and the table ends as if each line had written its row at once.
class PendingRows {
public:
    void Set(std::int64_t row, long double value) {
        values_[static_cast<std::size_t>(row)] = value;
    }

    void WriteTo(CellStore& store) const {
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            if (const auto& value = values_[static_cast<std::size_t>(row)]) {
                SetRowText(store, row, FrequencyText(*value));
            }
        }
    }

private:
    std::array<std::optional<long double>, kLastChannelRow + 1> values_;
};

// A line cut at kMaxLineLength: a comment, or the error that names it.
LineOutcome ClassifyLongLine(std::u16string_view start, std::int64_t number) {
    if (start.front() != u';') {
        throw Error(Say(RZE_COUNTED("FrequencyFile", "Line %1 is longer than %n characters",
                                    "Line %1 is longer than %n character"),
                        static_cast<std::int64_t>(kMaxLineLength), {DecimalText(number)}));
    }
    LineOutcome outcome;
    outcome.kind = LineOutcome::Kind::Comment;
    outcome.text = start;
    return outcome;
}

// A line as the reader takes it; raises the error that stops the read there. A NUL is never
// part of a frequency list file's text: where it stands, the file is not known to say what
// its lines seem to say.
LineOutcome ClassifyReadLine(std::u16string_view line, LineRead read, std::int64_t number) {
    if (read == LineRead::kCut) {
        return ClassifyLongLine(line, number);
    }
    if (LooksLikeUtf16(line)) {
        throw Error(Say(RZE_PHRASE("FrequencyFile",
                                   "The file is written in UTF-16, two bytes per character, where "
                                   "a frequency list file has one: save it as plain text "
                                   "(ANSI) and open it again.")));
    }
    if (line.find(u'\0') != std::u16string_view::npos) {
        throw Error(Say(RZE_PHRASE("FrequencyFile", "The line holds a NUL byte, which a frequency "
                                                    "list file never holds: the read stops "
                                                    "there.")));
    }
    return ClassifyLine(line);
}

// After the read stopped: tells the observer what each further line holds, never taking it.
// Returns how many of them hold anything.
std::int64_t LookPastStop(TextFileReader& reader, std::int64_t& number, ReadObserver* observer) {
    std::u16string line;
    std::int64_t held = 0;
    for (;;) {
        const LineRead read = reader.ReadLine(line, kMaxLineLength, true);
        if (read == LineRead::kEnd) {
            if (reader.ReadOnPastEndMark()) {
                continue;
            }
            return held;
        }
        ++number;
        if (line.empty()) {
            continue;
        }
        ++held;
        LineOutcome outcome;
        try {
            outcome = ClassifyReadLine(line, read, number);
        } catch (const Error&) {
            outcome = {};
        }
        if (observer != nullptr) {
            observer->LineAfterStop(number, outcome);
        }
    }
}

void ReadLines(TextFileReader& reader, PendingRows& rows, ReadObserver* observer) {
    std::u16string line;
    std::int64_t number = 0;
    // Each line comes trimmed, as the line rule would trim it first.
    for (LineRead read; (read = reader.ReadLine(line, kMaxLineLength, true)) != LineRead::kEnd;) {
        ++number;
        LineOutcome outcome;
        try {
            outcome = ClassifyReadLine(line, read, number);
        } catch (const Error&) {
            // The rest of the file is looked at, so that what the read never took can be named.
            // A line too long names itself: its error is not placed at a line.
            if (observer != nullptr && read != LineRead::kCut) {
                observer->Stopped(number);
            }
            const std::exception_ptr stop = std::current_exception();
            LookPastStop(reader, number, observer);
            std::rethrow_exception(stop);
        }
        outcome.lone_carriage_return = reader.LineHeldLoneCarriageReturn();
        if (observer != nullptr) {
            observer->LineRead(number, outcome);
        }
        if (outcome.kind == LineOutcome::Kind::SetsRow) {
            rows.Set(outcome.row, outcome.value);
        }
    }
    // A byte 26 ends the file: harmless at its end, a stop when lines follow it.
    if (!reader.ReadOnPastEndMark()) {
        return;
    }
    std::int64_t after = number;
    const std::int64_t unread = LookPastStop(reader, after, observer);
    if (unread == 0) {
        return;
    }
    if (observer != nullptr) {
        observer->Stopped(number + 1);
    }
    throw Error(Say(RZE_COUNTED("FrequencyFile",
                                "A byte 26 ends the file before this line: %n lines from here on "
                                "were not read.",
                                "A byte 26 ends the file before this line: %n line from here on "
                                "was not read."),
                    unread));
}

bool LowBanksExchanged(int valid_rows) {
    return valid_rows <= kMostRowsWithBanksExchanged;
}

struct BankSource {
    char16_t letter;
    int first_row;
};

// The banks in the order SaveFreq writes them, with the rows each is written from. Up to 18
// channels, the rows 1 to 9 go to bank M and 10 to 18 to bank L; the reader exchanges them
// back (ExchangeLowBanksIfFew).
std::array<BankSource, 3> WriteOrder(int valid_rows) {
    if (!LowBanksExchanged(valid_rows)) {
        return {{{kBankLetters[0], 1}, {kBankLetters[1], 10}, {kBankLetters[2], 19}}};
    }
    return {{{kBankLetters[0], 10}, {kBankLetters[1], 1}, {kBankLetters[2], 19}}};
}

std::array<BankSource, 3> WriteOrder(const CellStore& store) {
    return WriteOrder(CountValidRows(store));
}

// The nine lines of one bank from the rows first_row to first_row + 8.
void AddBank(const CellStore& store, int first_row, char16_t letter,
             std::array<std::u16string, kLastChannelRow>& lines, std::size_t& next) {
    for (int k = 1; k <= kRowsPerBank; ++k) {
        const long double value = RowFreq(store, first_row + k - 1);
        std::u16string line{letter, static_cast<char16_t>(u'0' + k), u':'};
        if (IsValidFreq(value)) {
            line += WrittenFrequencyText(value);
            line += u",A";
        } else {
            line += kUnusedChannelField;
        }
        lines[next++] = std::move(line);
    }
}

} // namespace

bool ExchangeLowBanksIfFew(CellStore& store) {
    if (!LowBanksExchanged(CountValidRows(store))) {
        return false;
    }
    for (int row = kFirstChannelRow; row <= kRowsPerBank; ++row) {
        std::u16string first = RowText(store, row);
        SetRowText(store, row, RowText(store, row + kRowsPerBank));
        SetRowText(store, row + kRowsPerBank, first);
    }
    return true;
}

void ReadFreq(CellStore& store, const std::u16string& path, StatusSink& status,
              ReadObserver* observer) {
    status.Stat(
        Say(RZE_PHRASE("FrequencyFile", "Read frequencies from %1"), {WithControlsEscaped(path)}));
    TextFileReader reader(path);
    if (observer != nullptr) {
        observer->Opened();
    }
    PendingRows rows;
    try {
        ReadLines(reader, rows, observer);
    } catch (...) {
        // The rows stay where the lines put them: a file read in part is not known to come
        // from the writer.
        rows.WriteTo(store);
        throw;
    }
    rows.WriteTo(store);
    if (ExchangeLowBanksIfFew(store) && observer != nullptr) {
        observer->LowBanksExchanged();
    }
    status.Stat(Say(RZE_PHRASE("FrequencyFile", "Frequencies read from file %1"),
                    {WithControlsEscaped(path)}));
}

void SaveFreq(const CellStore& store, const std::u16string& path, StatusSink& status,
              const FileOps& ops) {
    status.Stat(
        Say(RZE_PHRASE("FrequencyFile", "Save frequencies to %1"), {WithControlsEscaped(path)}));
    TextFileWriter writer(path, ops);
    for (const auto& line : FrequencyListLines(store)) {
        writer.WriteLine(line);
    }
    writer.Commit();
    status.Stat(Say(RZE_PHRASE("FrequencyFile", "Frequency list saved to %1"),
                    {WithControlsEscaped(path)}));
}

std::array<std::u16string, kLastChannelRow> FrequencyListLines(const CellStore& store) {
    std::array<std::u16string, kLastChannelRow> lines;
    std::size_t next = 0;
    for (const BankSource& bank : WriteOrder(store)) {
        AddBank(store, bank.first_row, bank.letter, lines, next);
    }
    return lines;
}

std::u16string WrittenChannelName(int row, int valid_rows) {
    for (const BankSource& bank : WriteOrder(valid_rows)) {
        if (row >= bank.first_row && row < bank.first_row + kRowsPerBank) {
            return {bank.letter, static_cast<char16_t>(u'1' + row - bank.first_row)};
        }
    }
    return {};
}

namespace {

// What `recorder` saw of a read that ended by an error (`failed`) or reached its end.
FrequencyListRead FoundBy(const ChannelRecorder& recorder, bool failed) {
    FrequencyListRead found{recorder.Channels(), 0, recorder.Reading()};
    if (failed && recorder.opened()) {
        // A failure of the system's read comes between lines: the next one was not read.
        if (found.reading.stopped_at_line == 0) {
            found.reading.stopped_at_line = recorder.lines() + 1;
        }
        found.stopped_at_line = found.reading.stopped_at_line;
    }
    return found;
}

// Runs `read` with a recorder of its own and tells in `found` what it saw.
template <typename Read> void ReadRecording(FrequencyListRead& found, Read read) {
    ChannelRecorder recorder;
    try {
        read(recorder);
    } catch (...) {
        found = FoundBy(recorder, true);
        throw;
    }
    found = FoundBy(recorder, false);
}

} // namespace

void ReadFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       FrequencyListRead& found) {
    ReadRecording(found,
                  [&](ChannelRecorder& recorder) { ReadFreq(store, path, status, &recorder); });
}

void OpenFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       ReadObserver* observer) {
    ClearAll(store);
    ReadFreq(store, path, status, observer);
    Pack(store);
}

void OpenFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       FrequencyListRead& found) {
    ReadRecording(found, [&](ChannelRecorder& recorder) {
        OpenFrequencyList(store, path, status, &recorder);
    });
}

std::u16string SaveNotes(int saved_channels, std::u16string_view file_name,
                         const std::vector<std::u16string>& left_out, std::u16string_view renamed,
                         std::u16string_view saved_status,
                         const std::vector<std::u16string>& shortened) {
    std::u16string notes;
    if (!left_out.empty() || !shortened.empty()) {
        notes =
            Say(RZE_COUNTED("FrequencyFile", "Saved %n channels to %1", "Saved %n channel to %1"),
                saved_channels, {file_name});
    }
    // The notes are a sentence of clauses, each a whole phrase.
    if (!left_out.empty()) {
        AddClause(notes, Say(RZE_PHRASE("FrequencyFile", "left out %1"), {ListOf(left_out)}));
    }
    if (!shortened.empty()) {
        AddClause(notes, ListOf(shortened));
    }
    if (!renamed.empty()) {
        if (notes.empty()) {
            notes = saved_status;
        }
        AddClause(notes, renamed);
    }
    return notes;
}

void SaveFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status,
                       const FileOps& ops) {
    Pack(store);
    SaveFreq(store, path, status, ops);
}

} // namespace rze
