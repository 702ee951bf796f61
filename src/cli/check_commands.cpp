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
#include "exchange/status_sink.h"
#include "licence/licence.h"

#include <cstdint>
#include <ostream>

namespace rze {

namespace {

// Built by appending: GCC 12 misreads a literal + a temporary string as overlapping when
// optimising.
std::string Quote(const std::u16string& text) {
    std::string quoted(1, '"');
    quoted += ToUtf8(text);
    quoted += '"';
    return quoted;
}

std::string Describe(const LineOutcome& outcome) {
    using Kind = LineOutcome::Kind;
    const std::string row = std::to_string(outcome.row);
    switch (outcome.kind) {
    case Kind::Empty:
        return "empty line, skipped";
    case Kind::Comment:
        return "comment, skipped";
    case Kind::RowOutOfRange:
        return "row " + row + " is outside 1 to 27, line ignored";
    case Kind::NotActive:
        return "row " + row + " not set: the channel flag is not \"A\"";
    case Kind::InvalidFreq:
        return "row " + row + " not set: the frequency is outside " + ToUtf8(ValidFreqRangeText());
    case Kind::SetsRow:
        return "sets row " + row + " to " + Quote(FormatFixed(outcome.value, 4));
    }
    return {};
}

// Writes one line per line of the file as the reader meets it; keeps the channels the lines
// set, under their names, and whether the read ended by exchanging the rows of banks L and M.
class CheckReport final : public ReadObserver {
public:
    CheckReport(const std::string& shown_file, std::ostream& out) : file_(shown_file), out_(out) {}

    void LineRead(std::int64_t number, const LineOutcome& outcome) override {
        channels_.LineRead(number, outcome);
        out_ << file_ << ':' << number << ": " << Describe(outcome) << '\n';
    }
    void LowBanksExchanged() override { exchanged_ = true; }
    std::int64_t lines() const { return channels_.lines(); }
    const ReceiverChannels& channels() const { return channels_.Values(); }
    bool exchanged() const { return exchanged_; }

private:
    const std::string& file_;
    std::ostream& out_;
    ChannelRecorder channels_;
    bool exchanged_ = false;
};

// True when one of rows 1 to 18 holds text: only then does their exchange move anything.
bool LowRowsHoldText(const CellStore& store) {
    for (int row = kFirstChannelRow; row <= 2 * kRowsPerBank; ++row) {
        if (!RowText(store, row).empty()) {
            return true;
        }
    }
    return false;
}

// "1-6, 10-18" for the rows that hold text.
std::string RowsSet(const CellStore& store, int& count) {
    std::string ranges;
    count = 0;
    int row = kFirstChannelRow;
    while (row <= kLastChannelRow) {
        if (RowText(store, row).empty()) {
            ++row;
            continue;
        }
        const int first = row;
        while (row <= kLastChannelRow && !RowText(store, row).empty()) {
            ++count;
            ++row;
        }
        if (!ranges.empty()) {
            ranges += ", ";
        }
        ranges += std::to_string(first);
        if (row - 1 > first) {
            ranges += '-';
            ranges += std::to_string(row - 1);
        }
    }
    return ranges;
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
    if (report.exchanged() && LowRowsHoldText(store)) {
        out << shown << ": rows 1-9 exchanged with rows 10-18, as 18 rows or fewer are valid\n";
    }
    int count = 0;
    const std::string ranges = RowsSet(store, count);
    out << shown << ": " << count << (count == 1 ? " row set" : " rows set")
        << (ranges.empty() ? "" : " (" + ranges + ")") << (ok ? "" : ", read ended by an error")
        << '\n';
    channels = report.channels();
    return ok;
}

// "PLAN: L5 is written as L3 when the editor saves this plan" for each channel that Open and
// Save would name otherwise than the file does.
void PrintRenames(const std::string& file, const ReceiverChannels& channels, std::ostream& out) {
    for (const ChannelRename& rename : RenamesOnSave(channels)) {
        out << file << ": " << ToUtf8(RenameOnSaveNote(rename)) << '\n';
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
