#include "rze_cli.h"

#include "base/errors.h"
#include "base/escaped_controls.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/text_routines.h"
#include "exchange/channel_names.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "licence/licence_check.h"
#include "licence/licence_reader.h"
#include "platform/file_errors.h"
#include "platform/native_path.h"
#include "platform/standard_streams.h"
#include "support/path_routines.h"
#include "support/version_info.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace rze {

namespace {

constexpr const char* kUsage = R"(Usage:
  rze show FILE            print the channel table that opening FILE gives
  rze save IN OUT          open IN and save it to OUT as the editor does
  rze save --preset OUT    save the USA Standard preset to OUT
  rze import OUT           import numbers from standard input and save them to OUT
  rze check FILE...        say what the reader does with every line of each FILE
  rze diff A B             list the channels that differ between the plans A and B as a
                           receiver takes them (exit 0 equal, 1 different, 2 trouble)
  rze export PLAN OUT      write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)
  rze import-csv IN OUT    open the CSV table IN as a plan and save it to OUT
  rze sheet [--licence LIST [--call-sign CS] [--channel-width KHZ]] [--band LOW-HIGH]
            [--raster KHZ] PLAN OUT
                           write the printed sheet of PLAN (channels, SHA-256, and the
                           findings of the check with the options of check) to OUT as PDF
  rze check --licence LIST [--call-sign CS] [--channel-width KHZ] [--band LOW-HIGH]
            [--raster KHZ] PLAN...
                           check each PLAN against a licence list, band edges (MHz) and a
                           channel raster (kHz); --band and --raster also work without --licence
  rze --help               show this help
  rze --version            show the program's version
An OUT of "-" is standard output.
)";

// How messages name standard input and output.
constexpr const char* kStandardInputName = "standard input";
constexpr const char* kStandardOutputName = "standard output";

// The size of the blocks in which standard input is read.
constexpr std::size_t kInputBlockSize = 64 * 1024;

// A file's name as messages show it: always on one line.
std::string Shown(const std::string& file) {
    return WithControlsEscaped(std::string_view(file));
}

// Built by appending: GCC 12 misreads a literal + a temporary string as overlapping when
// optimising.
std::string Quote(const std::u16string& text) {
    std::string quoted(1, '"');
    quoted += ToUtf8(text);
    quoted += '"';
    return quoted;
}

// The table as the editor shows it: the label without its leading space, a tab, the text.
void PrintTable(const CellStore& store, std::ostream& out) {
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        out << ToUtf8(RowLabel(row).substr(1)) << '\t' << ToUtf8(RowText(store, row)) << '\n';
    }
}

// "rze: WHERE: message." on standard error.
void ReportError(std::ostream& err, const std::string& where, const Error& error) {
    err << "rze: " << where << ": " << ToUtf8(WithFullStop(error.message())) << '\n';
}

// Runs `read`, a read of the plan `file` whose lines `counter` sees. Reports its error naming
// the file, and the line where the error is in a line's text; false then.
template <typename Read>
bool ReadPlanReporting(const std::string& file, const ChannelRecorder& counter, std::ostream& err,
                       Read read) {
    try {
        read();
        return true;
    } catch (const ConversionError& error) {
        ReportError(err, Shown(file) + ':' + std::to_string(counter.lines() + 1), error);
    } catch (const Error& error) {
        ReportError(err, Shown(file), error);
    }
    return false;
}

// Opens the file as the editor's Open does (the table is new, so Clear All is not needed),
// reporting an error as ReadPlanReporting does. `counter` keeps the channels the file named,
// and whether it could be opened at all.
bool Open(CellStore& store, const std::string& file, std::ostream& err, ChannelRecorder& counter) {
    return ReadPlanReporting(file, counter, err, [&] {
        NullStatusSink status;
        ReadFreq(store, FromUtf8(file), status, &counter);
        Pack(store);
    });
}

// Saves the table as the editor's Save does; "-" is standard output.
int SaveTo(CellStore& store, const std::string& out_file, std::ostream& err) {
    NullStatusSink status;
    const bool to_output = out_file == "-";
    try {
        SaveFrequencyList(
            store, to_output ? std::u16string(kStandardOutputPath) : FromUtf8(out_file), status);
    } catch (const Error& error) {
        ReportError(err, to_output ? kStandardOutputName : Shown(out_file), error);
        return 1;
    }
    return 0;
}

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    MemoryCellStore store;
    ChannelRecorder counter;
    const bool read = Open(store, file, err, counter);
    // A file that cannot be opened gives no table; one whose read ended early gives the table
    // as the editor shows it then.
    if (counter.opened()) {
        PrintTable(store, out);
    }
    return read ? 0 : 1;
}

int Save(const std::string& in_file, const std::string& out_file, std::ostream& err) {
    MemoryCellStore store;
    ChannelRecorder read;
    if (!Open(store, in_file, err, read)) {
        return 1;
    }
    const int result = SaveTo(store, out_file, err);
    // The bytes follow the writer's rule; the receiver then finds some frequencies under other
    // names than the file it came from had them.
    const std::u16string renamed = RenamedChannelsNote(read.Channels(), WrittenChannels(store));
    if (result == 0 && !renamed.empty()) {
        err << "rze: " << (out_file == "-" ? kStandardOutputName : out_file) << ": "
            << ToUtf8(renamed) << '\n';
    }
    return result;
}

int SavePreset(const std::string& out_file, std::ostream& err) {
    MemoryCellStore store;
    USAStandard(store);
    return SaveTo(store, out_file, err);
}

// Reads standard input a block at a time: the import holds one number of it at a time, never
// the whole text. A read error ends the import like any other error, the output untouched.
int Import(const std::string& out_file, std::istream& in, std::ostream& err) {
    MemoryCellStore store;
    try {
        // A read error reaches here as the error it is, not as a quiet end of the input.
        in.exceptions(in.exceptions() | std::ios::badbit);
        TextImport import(store);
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
    } catch (const Error& error) {
        ReportError(err, kStandardInputName, error);
        return 1;
    }
    return SaveTo(store, out_file, err);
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

// Writes one line per line of the file as the reader meets it, and a line when the read ends by
// exchanging the rows of banks L and M.
class CheckReport final : public ReadObserver {
public:
    CheckReport(const std::string& shown_file, std::ostream& out) : file_(shown_file), out_(out) {}

    void LineRead(std::int64_t number, const LineOutcome& outcome) override {
        lines_ = number;
        out_ << file_ << ':' << number << ": " << Describe(outcome) << '\n';
    }
    void LowBanksExchanged() override {
        out_ << file_ << ": rows 1-9 exchanged with rows 10-18, as 18 rows or fewer are valid\n";
    }
    std::int64_t lines() const { return lines_; }

private:
    const std::string& file_;
    std::ostream& out_;
    std::int64_t lines_ = 0;
};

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

// True when the file reads to its end without an error; `store` holds the table read.
bool CheckFile(const std::string& file, CellStore& store, std::ostream& out) {
    NullStatusSink status;
    const std::string shown = Shown(file);
    CheckReport report(shown, out);
    bool ok = true;
    try {
        ReadFreq(store, FromUtf8(file), status, &report);
    } catch (const ConversionError& error) {
        out << shown << ':' << report.lines() + 1
            << ": error: " << ToUtf8(WithFullStop(error.message())) << '\n';
        ok = false;
    } catch (const Error& error) {
        out << shown << ": error: " << ToUtf8(WithFullStop(error.message())) << '\n';
        ok = false;
    }
    int count = 0;
    const std::string ranges = RowsSet(store, count);
    out << shown << ": " << count << (count == 1 ? " row set" : " rows set")
        << (ranges.empty() ? "" : " (" + ranges + ")") << (ok ? "" : ", read ended by an error")
        << '\n';
    return ok;
}

int Usage(std::ostream& err) {
    err << kUsage;
    return 2;
}

// What "check" is asked for besides the files.
struct CheckRequest {
    std::vector<std::string> licences;
    std::string call_sign;
    CheckOptions options;
    std::vector<std::string> files;
};

// "PLAN: M3 462.5000: ..." for each finding; true when there is none.
bool PrintFindings(const std::string& file, const PlanCheck& check, std::ostream& out) {
    for (const auto& finding : check.findings) {
        out << file << ": " << ToUtf8(FindingLine(finding)) << '\n';
    }
    return check.findings.empty();
}

// The existing report of every line, then what the band and raster find in the table read.
int CheckLines(const CheckRequest& request, std::ostream& out) {
    const bool checks_plan = request.options.band || request.options.raster;
    int status_code = 0;
    for (const auto& file : request.files) {
        MemoryCellStore store;
        if (!CheckFile(file, store, out)) {
            status_code = 1;
        } else if (checks_plan &&
                   !PrintFindings(file, CheckPlan(store, nullptr, request.options), out)) {
            status_code = 1;
        }
    }
    return status_code;
}

// The channels of a file for diff; false after reporting an error as Open does.
bool ReadChannels(const std::string& file, ReceiverChannels& channels, std::ostream& err) {
    ChannelRecorder counter;
    return ReadPlanReporting(file, counter, err,
                             [&] { channels = ReadReceiverChannels(FromUtf8(file), &counter); });
}

// Like diff(1): 0 when the plans give the same channels, 1 when they differ, 2 when a file
// cannot be read, so that trouble is never taken for a difference.
constexpr int kDiffTrouble = 2;

int Diff(const std::string& before_file, const std::string& after_file, std::ostream& out,
         std::ostream& err) {
    ReceiverChannels before;
    ReceiverChannels after;
    const bool before_read = ReadChannels(before_file, before, err);
    const bool after_read = ReadChannels(after_file, after, err);
    if (!before_read || !after_read) {
        return kDiffTrouble;
    }
    const auto differences = CompareChannels(before, after);
    for (const auto& difference : differences) {
        out << ToUtf8(DescribeDifference(difference)) << '\n';
    }
    return differences.empty() ? 0 : 1;
}

int Export(const std::string& plan_file, const std::string& out_file, std::ostream& err) {
    ReceiverChannels channels;
    if (!ReadChannels(plan_file, channels, err)) {
        return 1;
    }
    const bool to_output = out_file == "-";
    try {
        WritePlanCsv(channels,
                     to_output ? std::u16string(kStandardOutputPath) : FromUtf8(out_file));
    } catch (const Error& error) {
        ReportError(err, to_output ? kStandardOutputName : Shown(out_file), error);
        return 1;
    }
    return 0;
}

// Opens the table as the editor's Import CSV does and saves it. The editor's table and writer
// decide where a channel goes (a gap in a bank closes up; banks L and M of a plan of 18
// channels or fewer are written exchanged, as the reader expects), and keep four decimals:
// every channel that the saved file gives otherwise than the table is named.
int ImportCsv(const std::string& in_file, const std::string& out_file, std::ostream& err) {
    MemoryCellStore store;
    ReceiverChannels channels;
    try {
        channels = ReadPlanCsv(FromUtf8(in_file));
    } catch (const PlanCsvError& error) {
        ReportError(err, Shown(in_file) + ':' + std::to_string(error.line()), error);
        return 1;
    } catch (const Error& error) {
        ReportError(err, Shown(in_file), error);
        return 1;
    }
    LoadChannels(store, channels);
    const int status = SaveTo(store, out_file, err);
    if (status == 0) {
        for (const auto& moved : CompareChannels(channels, ChannelsAsSaved(store))) {
            err << "rze: " << Shown(in_file)
                << ": changed on saving: " << ToUtf8(DescribeDifference(moved)) << '\n';
        }
    }
    return status;
}

// Reads the licence lists of the request into `licence`; false after reporting an error.
bool ReadLicences(const CheckRequest& request, Licence& licence, std::ostream& err) {
    for (const auto& list : request.licences) {
        try {
            (void)ReadLicence(FromUtf8(list), FromUtf8(request.call_sign), licence);
        } catch (const LicenceReadError& error) {
            err << "rze: " << ToUtf8(WithFullStop(error.message())) << '\n';
            return false;
        } catch (const Error& error) {
            ReportError(err, Shown(list), error);
            return false;
        }
    }
    return true;
}

// Every plan against the licence: findings and the count of channels on the licence.
int CheckLicence(const CheckRequest& request, std::ostream& out, std::ostream& err) {
    Licence licence;
    if (!ReadLicences(request, licence, err)) {
        return 1;
    }
    int status_code = 0;
    for (const auto& file : request.files) {
        MemoryCellStore store;
        ChannelRecorder read;
        if (!Open(store, file, err, read)) {
            status_code = 1;
            continue;
        }
        const PlanCheck check = CheckPlan(store, &licence, request.options);
        if (!PrintFindings(file, check, out) || check.on_licence != check.channels) {
            status_code = 1;
        }
        out << file << ": " << ToUtf8(OnLicenceSummary(check)) << '\n';
    }
    return status_code;
}

// "--name VALUE" or "--name=VALUE" at args[i]; moves i past it. nullopt when args[i] is not
// that option; a missing value is a usage error (empty text with `missing` set).
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name, bool& missing) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) {
            missing = true;
            return std::string();
        }
        i += 2;
        return args[i - 1];
    }
    if (arg.rfind(name + "=", 0) == 0) {
        ++i;
        return arg.substr(name.size() + 1);
    }
    return std::nullopt;
}

// A width or raster among the values the radio knows.
std::optional<Millihertz> OneOf(const std::string& text, std::initializer_list<Millihertz> known) {
    const auto value = ParseKilohertz(FromUtf8(text));
    for (const Millihertz k : known) {
        if (value == k) {
            return value;
        }
    }
    return std::nullopt;
}

// Parses the options of "check"; false (after a message) on a usage error.
bool ParseCheck(const std::vector<std::string>& args, CheckRequest& request, std::ostream& err) {
    constexpr Millihertz k6k25 = 6'250'000;
    constexpr Millihertz k12k5 = 12'500'000;
    constexpr Millihertz k25k = 25'000'000;
    bool options_end = false;
    for (std::size_t i = 1; i < args.size();) {
        if (options_end || args[i].rfind("--", 0) != 0 || args[i] == "--") {
            if (!options_end && args[i] == "--") {
                options_end = true;
            } else {
                request.files.push_back(args[i]);
            }
            ++i;
            continue;
        }
        bool missing = false;
        if (auto v = OptionValue(args, i, "--licence", missing)) {
            request.licences.push_back(*v);
        } else if (auto v = OptionValue(args, i, "--call-sign", missing)) {
            request.call_sign = *v;
        } else if (auto v = OptionValue(args, i, "--channel-width", missing)) {
            request.options.channel_width = OneOf(*v, {k12k5, k25k});
            if (!missing && !request.options.channel_width) {
                err << "rze: --channel-width takes 12.5 or 25 (kHz)\n";
                return false;
            }
        } else if (auto v = OptionValue(args, i, "--raster", missing)) {
            request.options.raster = OneOf(*v, {k6k25, k12k5, k25k});
            if (!missing && !request.options.raster) {
                err << "rze: --raster takes 6.25, 12.5 or 25 (kHz)\n";
                return false;
            }
        } else if (auto v = OptionValue(args, i, "--band", missing)) {
            request.options.band = ParseBand(FromUtf8(*v));
            if (!missing && !request.options.band) {
                err << "rze: --band takes LOW-HIGH in MHz, such as 403-473\n";
                return false;
            }
        } else {
            err << "rze: unknown option " << args[i] << '\n';
            return false;
        }
        if (missing) {
            err << "rze: " << args[i] << " needs a value\n";
            return false;
        }
    }
    if (request.licences.empty() && (!request.call_sign.empty() || request.options.channel_width)) {
        err << "rze: --call-sign and --channel-width need --licence\n";
        return false;
    }
    return !request.files.empty();
}

// The plan sheet of PLAN as a PDF in OUT; with a licence list (or band edges or a raster) the
// sheet shows the check's findings, as "rze check" gives them. Findings do not fail the sheet.
int Sheet(const CheckRequest& request, std::ostream& err, SheetMakerFactory make_sheet) {
    if (make_sheet == nullptr) {
        err << "rze: sheet: not available: this rze was built without Qt, which lays out the "
               "page.\n";
        return 1;
    }
    const std::string& plan_file = request.files[0];
    const std::string& out_file = request.files[1];
    Licence licence;
    if (!ReadLicences(request, licence, err)) {
        return 1;
    }
    const std::unique_ptr<SheetMaker> maker = make_sheet();
    ChannelRecorder counter;
    if (!ReadPlanReporting(plan_file, counter, err,
                           [&] { maker->Read(FromUtf8(plan_file), &counter); })) {
        return 1;
    }
    const bool has_licence = !request.licences.empty();
    if (has_licence || request.options.band || request.options.raster) {
        MemoryCellStore store;
        ChannelRecorder read;
        if (!Open(store, plan_file, err, read)) {
            return 1;
        }
        const PlanCheck check = CheckPlan(store, has_licence ? &licence : nullptr, request.options);
        std::u16string summary;
        if (has_licence) {
            summary = OnLicenceSummary(check) + u" (";
            for (std::size_t i = 0; i < request.licences.size(); ++i) {
                summary += (i == 0 ? u"" : u", ") + ExtractFileName(FromUtf8(request.licences[i]));
            }
            summary += u")";
        }
        std::vector<std::u16string> findings;
        for (const auto& finding : check.findings) {
            findings.push_back(FindingLine(finding));
        }
        maker->SetLicenceCheck(summary, findings);
    }
    const bool to_output = out_file == "-";
    try {
        maker->WritePdf(to_output ? std::u16string(kStandardOutputPath) : FromUtf8(out_file));
    } catch (const Error& error) {
        ReportError(err, to_output ? kStandardOutputName : Shown(out_file), error);
        return 1;
    }
    return 0;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CheckRequest request;
    if (!ParseCheck(args, request, err)) {
        return Usage(err);
    }
    return request.licences.empty() ? CheckLines(request, out) : CheckLicence(request, out, err);
}

int Dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, SheetMakerFactory make_sheet) {
    const std::string command = args.empty() ? "" : args[0];
    const std::size_t operands = args.empty() ? 0 : args.size() - 1;
    if (command == "--help" && operands == 0) {
        out << kUsage;
        return 0;
    }
    if (command == "--version" && operands == 0) {
        out << "rze (" << ToUtf8(VersionInfoItem(kProductName, false)) << ") "
            << ToUtf8(VersionInfoItem(kFileVersion, false)) << "\n"
            << ToUtf8(VersionInfoItem(kProductVersion, true)) << "\n";
        return 0;
    }
    if (command == "show" && operands == 1) {
        return Show(args[1], out, err);
    }
    if (command == "save" && operands == 2 && args[1] == "--preset") {
        return SavePreset(args[2], err);
    }
    if (command == "save" && operands == 2 && args[1].rfind("-", 0) != 0) {
        return Save(args[1], args[2], err);
    }
    if (command == "import" && operands == 1) {
        return Import(args[1], in, err);
    }
    if (command == "export" && operands == 2) {
        return Export(args[1], args[2], err);
    }
    if (command == "import-csv" && operands == 2) {
        return ImportCsv(args[1], args[2], err);
    }
    if (command == "sheet" && operands >= 2) {
        CheckRequest request;
        if (!ParseCheck(args, request, err) || request.files.size() != 2) {
            return Usage(err);
        }
        return Sheet(request, err, make_sheet);
    }
    if (command == "diff" && operands == 2) {
        return Diff(args[1], args[2], out, err);
    }
    if (command == "check" && operands >= 1) {
        return Check(args, out, err);
    }
    return Usage(err);
}

} // namespace

int RunRze(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, SheetMakerFactory make_sheet) {
    // The status of a command that failed: diff keeps 1 for plans that differ.
    const int failed = !args.empty() && args[0] == "diff" ? kDiffTrouble : 1;
    int status = failed;
    try {
        // Every command writes through the watch, so that output that did not reach its place
        // (a full disk, a closed pipe) gives the same message in each, whenever it happened.
        OutputErrorWatch watch(*out.rdbuf());
        std::ostream watched(&watch);
        try {
            status = Dispatch(args, in, watched, err, make_sheet);
        } catch (const Error& error) {
            err << "rze: " << ToUtf8(WithFullStop(error.message())) << '\n';
        } catch (const std::bad_alloc&) {
            err << "rze: Out of memory.\n";
        } catch (const std::exception& error) {
            err << "rze: " << error.what() << '\n';
        } catch (...) {
            err << "rze: Unexpected error.\n";
        }
        watch.pubsync();
        if (watch.failed()) {
            out.setstate(std::ios::badbit);
            try {
                ThrowFileError(watch.SystemError());
            } catch (const Error& error) {
                ReportError(err, kStandardOutputName, error);
            }
            status = failed;
        }
    } catch (...) {
        // Even reporting failed (no memory left): the exit status still tells.
        status = failed;
    }
    return status;
}

} // namespace rze
