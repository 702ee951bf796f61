// import, export and import-csv: numbers and CSV tables in, CSV tables out.
#include "base/escaped_controls.h"
#include "base/list_of.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/dot_misreading.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/row_warning.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "exchange/clipboard_import.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "exchange/status_sink.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

namespace rze {

namespace {

// The size of the blocks in which standard input is read.
constexpr std::size_t kInputBlockSize = 64 * 1024;

// The numbers left out that are named one by one; the rest are counted, so that an input of
// millions of numbers gives a message a person can read.
constexpr std::int64_t kNamedLeftOut = 20;

// "rze: standard input: left out number 2 "50": outside 100 to 1000 MHz".
void ReportLeftOut(std::ostream& err, std::int64_t number, std::u16string_view token,
                   const std::u16string& reason) {
    err << "rze: " << StandardInputName() << ": "
        << SayUtf8(RZE_PHRASE("RzeImport", "left out number %1 \"%2\": %3"),
                   {std::to_string(number), ToUtf8(WithControlsEscaped(token)),
                    ToUtf8(WithControlsEscaped(reason))})
        << '\n';
}

// Names each number the import leaves out as it is read (the first kNamedLeftOut; the others
// are counted), with how the locale reads it where a "." explains it, and each text that a comma
// between digits split; keeps the numbers placed in rows, to name those that Save leaves out.
class LeftOutReport {
public:
    explicit LeftOutReport(std::ostream& err) : err_(err) {}

    void Take(const ImportedNumber& taken) {
        using Outcome = ImportedNumber::Outcome;
        if (taken.outcome != Outcome::kPlaced && ++left_out_ > kNamedLeftOut) {
            return;
        }
        switch (taken.outcome) {
        case Outcome::kPlaced:
            placed_[static_cast<std::size_t>(taken.row - kFirstChannelRow)] = {
                taken.number, std::u16string(taken.token)};
            return;
        case Outcome::kOutOfRange: {
            std::u16string reason = LeftOutReason(taken.outcome);
            if (const std::u16string note = DotMisreadingNote(taken.token); !note.empty()) {
                AddClause(reason, note);
            }
            ReportLeftOut(err_, taken.number, taken.token, reason);
            return;
        }
        case Outcome::kAfterLastRow:
            ReportLeftOut(err_, taken.number, taken.token, LeftOutReason(taken.outcome));
            return;
        }
    }

    // A text that a comma between digits split into several numbers ("462,550"), as the import
    // names it, at the line it begins on: the first kNamedLeftOut; the others are counted.
    void TakeSplit(std::int64_t line, const std::u16string& note) {
        if (++splits_ <= kNamedLeftOut) {
            err_ << "rze: " << StandardInputName() << ':' << line << ": "
                 << ToUtf8(WithControlsEscaped(note)) << '\n';
        }
    }

    // Texts split at a comma between digits: the numbers they gave were not typed as such.
    std::int64_t Splits() const { return splits_; }

    // "rze: standard input: left out 12 more numbers", for those not named, and the split
    // texts not named.
    void ReportUncounted() const {
        if (left_out_ > kNamedLeftOut) {
            err_ << "rze: " << StandardInputName() << ": "
                 << SayUtf8(RZE_COUNTED("RzeImport", "left out %n more numbers",
                                        "left out %n more number"),
                            left_out_ - kNamedLeftOut)
                 << '\n';
        }
        if (splits_ > kNamedLeftOut) {
            err_ << "rze: " << StandardInputName() << ": "
                 << ToUtf8(MoreCommaSplitsText(splits_ - kNamedLeftOut)) << '\n';
        }
    }

    // The rows that Save leaves out, once the table is filled.
    void ReportUnsaved(const CellStore& store) const {
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            const auto& [number, token] = placed_[static_cast<std::size_t>(row - kFirstChannelRow)];
            if (number > 0 && !IsValidFreq(RowFreq(store, row))) {
                ReportLeftOut(err_, number, token, OutsideChannelRangeText());
            }
        }
    }

private:
    std::ostream& err_;
    std::int64_t left_out_ = 0;
    std::int64_t splits_ = 0;
    std::array<std::pair<std::int64_t, std::u16string>, kLastChannelRow> placed_{};
};

// A number split at a comma is a value nobody typed: nothing is written until the input says
// each frequency whole.
void ReportSplitRefusal(std::ostream& err, std::int64_t splits, const std::string& out_file) {
    err << "rze: " << StandardInputName() << ": "
        << SayUtf8(RZE_COUNTED("RzeImport",
                               "%n texts were split at a comma between digits; nothing written, "
                               "%1 left as it was.",
                               "%n text was split at a comma between digits; nothing written, %1 "
                               "left as it was."),
                   splits, {OutName(out_file)})
        << '\n';
}

// A NUL ends the text the import reads; what follows it would be lost without a word.
void ReportTextAfterNul(std::ostream& err, std::int64_t line, const std::string& out_file) {
    err << "rze: " << StandardInputName() << ':' << line << ": "
        << SayUtf8(RZE_PHRASE("RzeImport",
                              "a NUL byte ends the text here and what follows it was not read; "
                              "nothing written, %1 left as it was."),
                   {OutName(out_file)})
        << '\n';
}

// Nothing is written when nothing is left to write: the output keeps what it held.
void ReportNothingToWrite(std::ostream& err, const std::string& where,
                          const std::string& out_file) {
    err << "rze: " << where << ": "
        << SayUtf8(RZE_PHRASE("RzeImport", "no channel to write; %1 left as it was."),
                   {OutName(out_file)})
        << '\n';
}

} // namespace

// Reads standard input a block at a time: the import holds one number of it at a time, never
// the whole text. A read error ends the import like any other error, the output untouched.
// Each number left out, and each text split at a comma between digits, is named on standard
// error; with a split text or no channel to write, nothing is written.
int RunImport(const Invocation& call) {
    std::istream& in = call.in;
    MemoryCellStore store;
    LeftOutReport report(call.err);
    ImportSummary summary;
    try {
        // A read error reaches here as the error it is, not as a quiet end of the input.
        in.exceptions(in.exceptions() | std::ios::badbit);
        TextImport import(
            store, [&](const ImportedNumber& taken) { report.Take(taken); },
            [&](std::int64_t line, const std::u16string& note) { report.TakeSplit(line, note); });
        Utf8Decoder decoder;
        std::string block(kInputBlockSize, '\0');
        std::u16string text;
        while (in) {
            in.read(block.data(), static_cast<std::streamsize>(block.size()));
            text.clear();
            decoder.Decode(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())),
                           text);
            import.Add(text);
        }
        text.clear();
        decoder.Finish(text);
        import.Add(text);
        import.Finish();
        summary = import.Summary();
    } catch (const Error& error) {
        ReportError(call.err, StandardInputName(), error);
        return 1;
    }
    if (summary.text_after_nul) {
        ReportTextAfterNul(call.err, summary.nul_line, call.operands[0]);
        return 1;
    }
    report.ReportUncounted();
    if (report.Splits() > 0) {
        ReportSplitRefusal(call.err, report.Splits(), call.operands[0]);
        return 1;
    }
    report.ReportUnsaved(store);
    if (CountValidRows(store) == 0) {
        ReportNothingToWrite(call.err, StandardInputName(), call.operands[0]);
        return 1;
    }
    return SaveTo(store, call.operands[0], call.err);
}

int RunExport(const Invocation& call) {
    const std::string& out_file = call.operands[1];
    RequireOutOtherThanPlan(call.command.name, call.operands[0], out_file);
    ReceiverChannels channels;
    if (!ReadChannels(call.operands[0], channels, call.err)) {
        return 1;
    }
    try {
        WritePlanCsv(channels, OutPath(out_file));
    } catch (const Error& error) {
        ReportError(call.err, OutName(out_file), error);
        return 1;
    }
    return 0;
}

// Writes the channels the table names, each under its own name and as Save writes its line:
// gaps stay, banks keep their letters. Only a fifth decimal is lost to the file's four; each
// channel that the file gives otherwise is named, and so is each note of the read (a radio
// program's memory table: memories left out, columns not read, the unit taken). A table that
// sets no channel writes nothing.
int RunImportCsv(const Invocation& call) {
    const std::string& in_file = call.operands[0];
    const std::string& out_file = call.operands[1];
    PlanCsvReading reading;
    try {
        reading = ReadPlanCsvWithNotes(FromUtf8(in_file));
    } catch (const PlanCsvError& error) {
        ReportError(call.err, Shown(in_file) + ':' + std::to_string(error.line()), error);
        return 1;
    } catch (const Error& error) {
        ReportError(call.err, Shown(in_file), error);
        return 1;
    }
    // What the read left out or took otherwise, before anything is written.
    for (const PlanCsvNote& note : reading.notes) {
        call.err << "rze: " << Shown(in_file)
                 << (note.line > 0 ? ':' + std::to_string(note.line) : std::string()) << ": "
                 << ToUtf8(note.text) << '\n';
    }
    const ReceiverChannels& channels = reading.channels;
    if (std::none_of(channels.begin(), channels.end(),
                     [](const auto& channel) { return channel.has_value(); })) {
        ReportNothingToWrite(call.err, Shown(in_file), out_file);
        return 1;
    }
    try {
        NullStatusSink status;
        SaveChannelList(channels, OutPath(out_file), status);
    } catch (const Error& error) {
        ReportError(call.err, OutName(out_file), error);
        return 1;
    }
    for (const auto& changed :
         CompareChannels(channels, ChannelsOfLines(ChannelListLines(channels)))) {
        call.err << "rze: " << Shown(in_file) << ": "
                 << SayUtf8(RZE_PHRASE("RzeImport", "changed on saving: %1"),
                            {ToUtf8(DescribeDifference(changed))})
                 << '\n';
    }
    return 0;
}

} // namespace rze
