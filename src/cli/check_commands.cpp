// check: the reader's verdict on every line of each file, then what the band, the raster and
// the licence lists find in the plans.
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"
#include "cli/check_request.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/plan_io.h"
#include "cli/usage_error.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "exchange/receiver_channels.h"
#include "exchange/save_account.h"
#include "exchange/status_sink.h"
#include "licence/licence.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace rze {

namespace {

// A line's channel as the file names it ("L1"); the reader has found its row in 1 to 27.
std::string Channel(const LineOutcome& outcome) {
    return ToUtf8(ChannelName(static_cast<int>(outcome.row)));
}

std::string Describe(const LineOutcome& outcome) {
    using Kind = LineOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Empty:
        return "empty line, skipped";
    case Kind::Comment:
        return "comment, skipped";
    case Kind::RowOutOfRange:
        return "names no channel from L1 to H9, line ignored";
    case Kind::NotActive:
        return Channel(outcome) + " not set: the channel flag is not \"A\"";
    case Kind::InvalidFreq:
        return Channel(outcome) + " not set: the frequency is " + ToUtf8(OutsideChannelRangeText());
    case Kind::SetsRow:
        return "sets " + Channel(outcome) + " to " + ToUtf8(ChannelFrequencyText(outcome.value));
    }
    return {};
}

// Writes one line per line of the file as the reader meets it; keeps the channels the lines
// set, under their names, and whether the read ended by exchanging the rows of banks L and M.
class CheckReport final : public ReadObserver {
public:
    CheckReport(const std::string& shown_file, std::ostream& out) : file_(shown_file), out_(out) {}

    void LineRead(std::int64_t number, const LineOutcome& outcome) override {
        out_ << file_ << ':' << number << ": " << Describe(outcome) << Replaced(outcome) << '\n';
        if (outcome.lone_carriage_return) {
            out_ << file_ << ':' << number
                 << ": lines that end in a carriage return alone run together here and are read "
                    "as this one line\n";
        }
        channels_.LineRead(number, outcome);
    }
    void LowBanksExchanged() override { exchanged_ = true; }
    std::int64_t lines() const { return channels_.lines(); }
    const ReceiverChannels& channels() const { return channels_.Values(); }
    bool exchanged() const { return exchanged_; }

private:
    // ", replacing 461.0250 of line 1" for a line that sets a channel an earlier line set.
    std::string Replaced(const LineOutcome& outcome) const {
        if (outcome.kind != LineOutcome::Kind::SetsRow) {
            return {};
        }
        const auto channel = static_cast<std::size_t>(outcome.row - kFirstChannelRow);
        const FileReading& reading = channels_.Reading();
        if (!reading.channels[channel]) {
            return {};
        }
        return ", replacing " + ToUtf8(ChannelFrequencyText(*reading.channels[channel])) +
               " of line " + std::to_string(reading.last_line[channel]);
    }

    const std::string& file_;
    std::ostream& out_;
    ChannelRecorder channels_;
    bool exchanged_ = false;
};

// "L1-L2, L5, M3" for the channels set, consecutive ones of a bank as a run.
std::string ChannelsSet(const ReceiverChannels& channels, int& count) {
    std::string runs;
    count = 0;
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
        count += last - first + 1;
        if (!runs.empty()) {
            runs += ", ";
        }
        runs += ToUtf8(ChannelName(first));
        if (last > first) {
            runs += '-' + ToUtf8(ChannelName(last));
        }
        first = last + 1;
    }
    return runs;
}

// True when the file reads to its end without an error; `channels` then holds what it sets.
bool CheckFile(const std::string& file, ReceiverChannels& channels, std::ostream& out) {
    MemoryCellStore store;
    NullStatusSink status;
    const std::string shown = Shown(file);
    CheckReport report(shown, out);
    bool ok = true;
    try {
        ReadFreq(store, FromUtf8(file), status, &report);
    } catch (const ConversionError& error) {
        out << shown << ':' << report.lines() + 1 << ": error: " << MessageText(error) << '\n';
        ok = false;
    } catch (const Error& error) {
        out << shown << ": error: " << MessageText(error) << '\n';
        ok = false;
    }
    int count = 0;
    const std::string set = ChannelsSet(report.channels(), count);
    // Only a plan that sets a channel of bank L or M is listed otherwise than the file orders it.
    const bool low_banks_set =
        std::any_of(report.channels().begin(), report.channels().begin() + 2 * kRowsPerBank,
                    [](const auto& value) { return value.has_value(); });
    if (report.exchanged() && low_banks_set) {
        out << shown << ": " << count << (count == 1 ? " channel is set" : " channels are set")
            << ", 18 or fewer: the editor lists bank M before bank L, as its Save writes them\n";
    }
    out << shown << ": " << count << (count == 1 ? " channel set" : " channels set")
        << (set.empty() ? "" : " (" + set + ")") << (ok ? "" : ", read ended by an error") << '\n';
    channels = report.channels();
    return ok;
}

// "PLAN: L2-L9 would be written as L1-L8" for each run of channels that the editor's Open and
// Save would name otherwise than the file does.
void PrintRenames(const std::string& file, const ReceiverChannels& channels, std::ostream& out) {
    MemoryCellStore table;
    LoadChannels(table, channels);
    FileReading reading;
    reading.channels = channels;
    for (const RenameRun& run : RenameRunsOf(AccountOfSave(table, &reading))) {
        out << file << ": " << ToUtf8(RenameIfSavedText(run)) << '\n';
    }
}

// "PLAN: M3 462.5000: ..." for each finding; true when there is none.
bool PrintFindings(const std::string& file, const PlanCheck& check, std::ostream& out) {
    for (const auto& finding : check.findings) {
        out << file << ": " << ToUtf8(FindingLine(finding)) << '\n';
    }
    return check.findings.empty();
}

// The report of every line, the channels a save would rename, then what the band and raster
// find in the channels read.
int CheckLines(const CheckRequest& request, std::ostream& out) {
    const bool checks_plan = request.options.band || request.options.raster;
    int status_code = 0;
    for (const auto& file : request.files) {
        ReceiverChannels channels;
        if (!CheckFile(file, channels, out)) {
            status_code = 1;
            continue;
        }
        PrintRenames(Shown(file), channels, out);
        if (checks_plan &&
            !PrintFindings(Shown(file), CheckChannels(channels, nullptr, request.options), out)) {
            status_code = 1;
        }
    }
    return status_code;
}

// Every plan against the licence: findings and the count of channels on the licence.
int CheckLicence(const CheckRequest& request, std::ostream& out, std::ostream& err) {
    Licence licence;
    if (!ReadLicences(request, licence, err)) {
        return 1;
    }
    int status_code = 0;
    for (const auto& file : request.files) {
        ReceiverChannels channels;
        if (!ReadChannels(file, channels, err)) {
            status_code = 1;
            continue;
        }
        PrintRenames(Shown(file), channels, out);
        const PlanCheck check = CheckChannels(channels, &licence, request.options);
        if (!PrintFindings(Shown(file), check, out) || check.on_licence != check.channels) {
            status_code = 1;
        }
        out << Shown(file) << ": " << ToUtf8(OnLicenceSummary(check)) << '\n';
    }
    return status_code;
}

} // namespace

int RunCheck(const Invocation& call) {
    const CheckRequest request = ParseCheckRequest(call.operands);
    RequireOperands(call.command, request.files);
    return request.licences.empty() ? CheckLines(request, call.out)
                                    : CheckLicence(request, call.out, call.err);
}

} // namespace rze
