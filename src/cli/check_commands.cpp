// check: the reader's verdict on every line of each file, then what the band, the raster and
// the licence lists find in the plans; told as lines for people or, with --json, as one JSON
// document.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"
#include "cli/check_printer.h"
#include "cli/check_request.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "exchange/status_sink.h"
#include "licence/licence.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace rze {

namespace {

// A line's channel as the file names it ("L1"); the reader has found its row in 1 to 27.
std::string Channel(const LineOutcome& outcome) {
    return ToUtf8(ChannelName(static_cast<int>(outcome.row)));
}

std::string Describe(const LineOutcome& outcome, Speech speech) {
    using Kind = LineOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Empty:
        return SayUtf8(RZE_PHRASE("RzeCheck", "empty line, skipped"), {}, speech);
    case Kind::Comment:
        return SayUtf8(RZE_PHRASE("RzeCheck", "comment, skipped"), {}, speech);
    case Kind::RowOutOfRange:
        return SayUtf8(RZE_PHRASE("RzeCheck", "names no channel from L1 to H9, line ignored"), {},
                       speech);
    case Kind::Unused:
        break;
    case Kind::NotActive:
        return SayUtf8(RZE_PHRASE("RzeCheck", "%1 not set: the channel flag is not \"A\""),
                       {Channel(outcome)}, speech);
    case Kind::InvalidFreq:
        return SayUtf8(RZE_PHRASE("RzeCheck", "%1 not set: the frequency is %2"),
                       {Channel(outcome), ToUtf8(OutsideChannelRangeText())}, speech);
    case Kind::SetsRow:
        return SayUtf8(RZE_PHRASE("RzeCheck", "sets %1 to %2"),
                       {Channel(outcome), ToUtf8(ChannelFrequencyText(outcome.value))}, speech);
    }
    return {};
}

} // namespace

std::string LineVerdictText(const LineOutcome& outcome, const std::optional<Replacement>& replaced,
                            Speech speech) {
    // Only a line that sets a channel replaces what an earlier line set.
    if (replaced && outcome.kind == LineOutcome::Kind::SetsRow) {
        return SayUtf8(RZE_PHRASE("RzeCheck", "sets %1 to %2, replacing %3 of line %4"),
                       {Channel(outcome), ToUtf8(ChannelFrequencyText(outcome.value)),
                        ToUtf8(ChannelFrequencyText(replaced->value)),
                        std::to_string(replaced->line)},
                       speech);
    }
    return Describe(outcome, speech);
}

std::string RunTogetherText(Speech speech) {
    return SayUtf8(RZE_PHRASE("RzeCheck", "lines that end in a carriage return alone run "
                                          "together here and are read as this one line"),
                   {}, speech);
}

std::string NameMisreadText(const LineOutcome& outcome, Speech speech) {
    return SayUtf8(RZE_PHRASE("RzeCheck", "the line does not name its channel as L1 to H9 do: "
                                          "it is read as %1"),
                   {Channel(outcome)}, speech);
}

std::string BanksExchangedText(int count, Speech speech) {
    return SayUtf8(RZE_COUNTED("RzeCheck",
                               "%n channels are set, 18 or fewer: the editor lists bank M before "
                               "bank L, as its Save writes them",
                               "%n channel is set, 18 or fewer: the editor lists bank M before "
                               "bank L, as its Save writes them"),
                   count, {}, speech);
}

std::string ChannelsSetText(const ChannelsSetSummary& summary, Speech speech) {
    // The channels in brackets where any are set; each variant a sentence of its own.
    if (summary.runs.empty()) {
        return summary.read_to_end
                   ? SayUtf8(RZE_COUNTED("RzeCheck", "%n channels set", "%n channel set"),
                             summary.count, {}, speech)
                   : SayUtf8(RZE_COUNTED("RzeCheck", "%n channels set, read ended by an error",
                                         "%n channel set, read ended by an error"),
                             summary.count, {}, speech);
    }
    return summary.read_to_end
               ? SayUtf8(RZE_COUNTED("RzeCheck", "%n channels set (%1)", "%n channel set (%1)"),
                         summary.count, {summary.runs}, speech)
               : SayUtf8(RZE_COUNTED("RzeCheck", "%n channels set (%1), read ended by an error",
                                     "%n channel set (%1), read ended by an error"),
                         summary.count, {summary.runs}, speech);
}

namespace {

// The check as lines for people: "FILE:LINE: verdict", then "FILE: ..." for the rest.
class TextPrinter final : public CheckPrinter {
public:
    // `errors_said`: the errors of reading a file have been said on standard error already.
    TextPrinter(std::ostream& out, bool errors_said) : out_(out), errors_said_(errors_said) {}

    // ReadLicences has said it on standard error.
    void LicenceError(const LicenceFailure&) override {}
    void BeginFile(const std::string& file) override { file_ = Shown(file); }
    void Line(std::int64_t number, const LineOutcome& outcome,
              const std::optional<Replacement>& replaced) override {
        out_ << file_ << ':' << number << ": " << LineVerdictText(outcome, replaced, kSpeech)
             << '\n';
        if (outcome.lone_carriage_return) {
            out_ << file_ << ':' << number << ": " << RunTogetherText(kSpeech) << '\n';
        }
        if (outcome.name_misread) {
            out_ << file_ << ':' << number << ": " << NameMisreadText(outcome, kSpeech) << '\n';
        }
    }
    void ReadError(const ReadFailure& failure) override {
        if (errors_said_) {
            return;
        }
        out_ << file_;
        if (failure.line > 0) {
            out_ << ':' << failure.line;
        }
        out_ << ": " << SayUtf8(RZE_PHRASE("RzeCheck", "error: %1"), {failure.text}) << '\n';
    }
    void ChannelsSet(const ChannelsSetSummary& summary) override {
        if (summary.banks_exchanged) {
            out_ << file_ << ": " << BanksExchangedText(summary.count, kSpeech) << '\n';
        }
        out_ << file_ << ": " << ChannelsSetText(summary, kSpeech) << '\n';
    }
    void Rename(const RenameRun& run) override {
        out_ << file_ << ": " << ToUtf8(RenameIfSavedText(run)) << '\n';
    }
    void Finding(const rze::Finding& finding) override {
        out_ << file_ << ": " << ToUtf8(FindingLine(finding)) << '\n';
    }
    void OnLicence(const PlanCheck& check) override {
        out_ << file_ << ": " << ToUtf8(OnLicenceSummary(check)) << '\n';
    }
    void EndFile() override {}
    void Finish() override {}

private:
    static constexpr Speech kSpeech = Speech::kPerson;
    std::ostream& out_;
    bool errors_said_;
    std::string file_;
};

// Tells the printer each line as the reader meets it; keeps the channels the lines set, under
// their names, and whether the read ended by exchanging the rows of banks L and M.
class CheckReport final : public ReadObserver {
public:
    explicit CheckReport(CheckPrinter& printer) : printer_(printer) {}

    void LineRead(std::int64_t number, const LineOutcome& outcome) override {
        // Save's own line for an unused channel says nothing worth a line.
        if (outcome.kind != LineOutcome::Kind::Unused || outcome.lone_carriage_return) {
            printer_.Line(number, outcome, Replaced(outcome));
        }
        channels_.LineRead(number, outcome);
    }
    void Stopped(std::int64_t number) override { channels_.Stopped(number); }
    void LineAfterStop(std::int64_t number, const LineOutcome& outcome) override {
        channels_.LineAfterStop(number, outcome);
    }
    void LowBanksExchanged() override { exchanged_ = true; }
    std::int64_t lines() const { return channels_.lines(); }
    std::int64_t stopped_at_line() const { return channels_.Reading().stopped_at_line; }
    const ReceiverChannels& channels() const { return channels_.Values(); }
    bool exchanged() const { return exchanged_; }

private:
    // The earlier line and value of a channel that this line sets again.
    std::optional<Replacement> Replaced(const LineOutcome& outcome) const {
        if (outcome.kind != LineOutcome::Kind::SetsRow) {
            return std::nullopt;
        }
        const auto channel = static_cast<std::size_t>(outcome.row - kFirstChannelRow);
        const FileReading& reading = channels_.Reading();
        if (!reading.channels[channel]) {
            return std::nullopt;
        }
        return Replacement{reading.last_line[channel], *reading.channels[channel]};
    }

    CheckPrinter& printer_;
    ChannelRecorder channels_;
    bool exchanged_ = false;
};

// The channels set, with "L1-L2, L5, M3" for them: consecutive ones of a bank as a run.
ChannelsSetSummary ChannelsSet(const ReceiverChannels& channels) {
    ChannelsSetSummary summary;
    for (int first = kFirstChannelRow; first <= kLastChannelRow;) {
        if (!channels[static_cast<std::size_t>(first - kFirstChannelRow)]) {
            ++first;
            continue;
        }
        int last = first;
        while (last < kLastChannelRow && last % kRowsPerBank != 0 &&
               channels[static_cast<std::size_t>(last + 1 - kFirstChannelRow)]) {
            ++last;
        }
        for (int row = first; row <= last; ++row) {
            summary.channels.push_back(ToUtf8(ChannelName(row)));
        }
        summary.count += last - first + 1;
        if (!summary.runs.empty()) {
            summary.runs += ", ";
        }
        summary.runs += ToUtf8(ChannelName(first));
        if (last > first) {
            summary.runs += '-' + ToUtf8(ChannelName(last));
        }
        first = last + 1;
    }
    return summary;
}

// True when the file reads to its end without an error; `channels` then holds what it sets.
bool CheckFile(const std::string& file, ReceiverChannels& channels, CheckPrinter& printer) {
    MemoryCellStore store;
    NullStatusSink status;
    CheckReport report(printer);
    bool ok = true;
    try {
        ReadFreq(store, FromUtf8(file), status, &report);
    } catch (const Error& error) {
        // An error of the system's read is in no line's text.
        printer.ReadError({report.stopped_at_line(), MessageText(error)});
        ok = false;
    }
    ChannelsSetSummary summary = ChannelsSet(report.channels());
    summary.read_to_end = ok;
    // Only a plan that sets a channel of bank L or M is listed otherwise than the file orders it.
    const bool low_banks_set =
        std::any_of(report.channels().begin(), report.channels().begin() + 2 * kRowsPerBank,
                    [](const auto& value) { return value.has_value(); });
    summary.banks_exchanged = report.exchanged() && low_banks_set;
    printer.ChannelsSet(summary);
    channels = report.channels();
    return ok;
}

// Each run of channels that the editor's Open and Save would name otherwise than the file does.
void PrintRenames(const ReceiverChannels& channels, CheckPrinter& printer) {
    MemoryCellStore table;
    LoadChannels(table, channels);
    FileReading reading;
    reading.channels = channels;
    for (const RenameRun& run : RenameRunsOf(AccountOfSave(table, &reading))) {
        printer.Rename(run);
    }
}

// Each finding; true when there is none.
bool PrintFindings(const PlanCheck& check, CheckPrinter& printer) {
    for (const auto& finding : check.findings) {
        printer.Finding(finding);
    }
    return check.findings.empty();
}

// The report of every line, the channels a save would rename, then what the band and raster
// find in the channels read, and the values Save would round.
int CheckLines(const CheckRequest& request, CheckPrinter& printer) {
    int status_code = 0;
    for (const auto& file : request.files) {
        printer.BeginFile(file);
        ReceiverChannels channels;
        if (!CheckFile(file, channels, printer)) {
            status_code = 1;
        } else {
            PrintRenames(channels, printer);
            // Without a band or a raster, a value four decimals cannot hold is still found; the
            // exit status then tells only whether every file read.
            const bool checks_plan = request.options.band || request.options.raster;
            if (!PrintFindings(CheckChannels(channels, nullptr, request.options), printer) &&
                checks_plan) {
                status_code = 1;
            }
        }
        printer.EndFile();
    }
    return status_code;
}

// Every plan against the licence: findings and the count of channels on the licence. Errors
// of reading go to standard error, as they do for the other commands.
int CheckLicence(const CheckRequest& request, CheckPrinter& printer, std::ostream& err) {
    Licence licence;
    LicenceFailure licence_error;
    if (const int status = ReadLicences(request, licence, err, &licence_error); status != 0) {
        printer.LicenceError(licence_error);
        return status;
    }
    int status_code = 0;
    for (const auto& file : request.files) {
        printer.BeginFile(file);
        ReceiverChannels channels;
        ReadFailure failure;
        if (!ReadChannels(file, channels, err, &failure)) {
            printer.ReadError(failure);
            printer.EndFile();
            status_code = 1;
            continue;
        }
        PrintRenames(channels, printer);
        const PlanCheck check = CheckChannels(channels, &licence, request.options);
        if (!PrintFindings(check, printer) || check.on_licence != check.channels) {
            status_code = 1;
        }
        printer.OnLicence(check);
        printer.EndFile();
    }
    return status_code;
}

} // namespace

int RunCheck(const Invocation& call) {
    const CheckRequest request = ParseCheckRequest(call.operands);
    RequireOperands(call.command, request.files);
    // The read errors of a licence check are said on standard error, as for the other commands;
    // the JSON document has them as well.
    TextPrinter text(call.out, !request.licences.empty());
    std::unique_ptr<CheckPrinter> json;
    if (request.json) {
        json = MakeJsonCheckPrinter(call.out, request.licences);
    }
    CheckPrinter& printer = json ? *json : static_cast<CheckPrinter&>(text);
    const int status = request.licences.empty() ? CheckLines(request, printer)
                                                : CheckLicence(request, printer, call.err);
    printer.Finish();
    return status;
}

} // namespace rze
