#include "rze_cli.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "platform/file_errors.h"
#include "platform/native_path.h"
#include "support/version_info.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iostream>
#include <new>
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
  rze sheet PLAN OUT       write the printed sheet of PLAN (channels, SHA-256) to OUT as PDF
  rze --help               show this help
  rze --version            show the program's version
An OUT of "-" is standard output.
)";

// How errors name standard input and output, as grep does.
constexpr const char* kStandardInputName = "(standard input)";
constexpr const char* kStandardOutputName = "(standard output)";

// The size of the blocks in which standard input is read.
constexpr std::size_t kInputBlockSize = 64 * 1024;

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

// Counts the lines the reader takes, to name the line of a conversion error.
class LineCounter final : public ReadObserver {
public:
    void Opened() override { opened_ = true; }
    void LineRead(std::int64_t number, const LineOutcome&) override { lines_ = number; }
    bool opened() const { return opened_; }
    std::int64_t lines() const { return lines_; }

private:
    bool opened_ = false;
    std::int64_t lines_ = 0;
};

// Opens the file as the editor's Open does (the table is new, so Clear All is not needed).
// Reports an error naming the file, and the line where the error is in a line's text; false
// then. `opened` tells whether the file could be opened at all.
bool Open(CellStore& store, const std::string& file, std::ostream& err, bool& opened) {
    NullStatusSink status;
    LineCounter counter;
    try {
        ReadFreq(store, FromUtf8(file), status, &counter);
        Pack(store);
        opened = true;
        return true;
    } catch (const ConversionError& error) {
        ReportError(err, file + ':' + std::to_string(counter.lines() + 1), error);
    } catch (const Error& error) {
        ReportError(err, file, error);
    }
    opened = counter.opened();
    return false;
}

// Saves the table as the editor's Save does; "-" is standard output.
int SaveTo(CellStore& store, const std::string& out_file, std::ostream& err) {
    NullStatusSink status;
    const bool to_output = out_file == "-";
    try {
        SaveFrequencyList(
            store, to_output ? std::u16string(kStandardOutputPath) : FromUtf8(out_file), status);
    } catch (const Error& error) {
        ReportError(err, to_output ? kStandardOutputName : out_file, error);
        return 1;
    }
    return 0;
}

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    MemoryCellStore store;
    bool opened = false;
    const bool read = Open(store, file, err, opened);
    // A file that cannot be opened gives no table; one whose read ended early gives the table
    // as the editor shows it then.
    if (opened) {
        PrintTable(store, out);
    }
    return read ? 0 : 1;
}

int Save(const std::string& in_file, const std::string& out_file, std::ostream& err) {
    MemoryCellStore store;
    bool opened = false;
    if (!Open(store, in_file, err, opened)) {
        return 1;
    }
    return SaveTo(store, out_file, err);
}

int SavePreset(const std::string& out_file, std::ostream& err) {
    MemoryCellStore store;
    USAStandard(store);
    return SaveTo(store, out_file, err);
}

// The system's number for output that did not reach its place, from the C library's errno (0
// when it set none). On Windows the file layer takes the system's own numbers, not errno's.
int OutputError(int c_error) {
#ifdef _WIN32
    return c_error == ENOSPC ? 112 /* ERROR_DISK_FULL */ : 29 /* ERROR_WRITE_FAULT */;
#else
    return c_error != 0 ? c_error : EIO;
#endif
}

// Reads standard input a block at a time: the import holds one number of it at a time, never
// the whole text.
int Import(const std::string& out_file, std::istream& in, std::ostream& err) {
    MemoryCellStore store;
    try {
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
        if (in.bad()) {
            throw InOutError(EIO);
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
        return "row " + row + " not set: the frequency is outside 100 to 800 MHz";
    case Kind::SetsRow:
        return "sets row " + row + " to " + Quote(FormatFixed(outcome.value, 4));
    }
    return {};
}

// Writes one line per line of the file as the reader meets it, and a line when the read ends by
// exchanging the rows of banks L and M.
class CheckReport final : public ReadObserver {
public:
    CheckReport(const std::string& file, std::ostream& out) : file_(file), out_(out) {}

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

// True when the file reads to its end without an error.
bool CheckFile(const std::string& file, std::ostream& out) {
    MemoryCellStore store;
    NullStatusSink status;
    CheckReport report(file, out);
    bool ok = true;
    try {
        ReadFreq(store, FromUtf8(file), status, &report);
    } catch (const ConversionError& error) {
        out << file << ':' << report.lines() + 1
            << ": error: " << ToUtf8(WithFullStop(error.message())) << '\n';
        ok = false;
    } catch (const Error& error) {
        out << file << ": error: " << ToUtf8(WithFullStop(error.message())) << '\n';
        ok = false;
    }
    int count = 0;
    const std::string ranges = RowsSet(store, count);
    out << file << ": " << count << (count == 1 ? " row set" : " rows set")
        << (ranges.empty() ? "" : " (" + ranges + ")") << (ok ? "" : ", read ended by an error")
        << '\n';
    return ok;
}

int Check(const std::vector<std::string>& files, std::ostream& out) {
    int status_code = 0;
    for (const auto& file : files) {
        if (!CheckFile(file, out)) {
            status_code = 1;
        }
    }
    return status_code;
}

// The channels of a file for diff; false after reporting an error as Open does.
bool ReadChannels(const std::string& file, ReceiverChannels& channels, std::ostream& err) {
    LineCounter counter;
    try {
        channels = ReadReceiverChannels(FromUtf8(file), &counter);
        return true;
    } catch (const ConversionError& error) {
        ReportError(err, file + ':' + std::to_string(counter.lines() + 1), error);
    } catch (const Error& error) {
        ReportError(err, file, error);
    }
    return false;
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
        ReportError(err, to_output ? kStandardOutputName : out_file, error);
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
        ReportError(err, in_file + ':' + std::to_string(error.line()), error);
        return 1;
    } catch (const Error& error) {
        ReportError(err, in_file, error);
        return 1;
    }
    LoadChannels(store, channels);
    const int status = SaveTo(store, out_file, err);
    if (status == 0) {
        for (const auto& moved : CompareChannels(channels, ChannelsAsSaved(store))) {
            err << "rze: " << in_file
                << ": changed on saving: " << ToUtf8(DescribeDifference(moved)) << '\n';
        }
    }
    return status;
}

int Sheet(const std::string& plan_file, const std::string& out_file, std::ostream& err,
          SheetMakerFactory make_sheet) {
    if (make_sheet == nullptr) {
        err << "rze: sheet: not available: this rze was built without Qt, which lays out the "
               "page.\n";
        return 1;
    }
    const std::unique_ptr<SheetMaker> maker = make_sheet();
    LineCounter counter;
    try {
        maker->Read(FromUtf8(plan_file), &counter);
    } catch (const ConversionError& error) {
        ReportError(err, plan_file + ':' + std::to_string(counter.lines() + 1), error);
        return 1;
    } catch (const Error& error) {
        ReportError(err, plan_file, error);
        return 1;
    }
    const bool to_output = out_file == "-";
    try {
        maker->WritePdf(to_output ? std::u16string(kStandardOutputPath) : FromUtf8(out_file));
    } catch (const Error& error) {
        ReportError(err, to_output ? kStandardOutputName : out_file, error);
        return 1;
    }
    return 0;
}

int Usage(std::ostream& err) {
    err << kUsage;
    return 2;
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
    if (command == "sheet" && operands == 2) {
        return Sheet(args[1], args[2], err, make_sheet);
    }
    if (command == "diff" && operands == 2) {
        return Diff(args[1], args[2], out, err);
    }
    if (command == "check" && operands >= 1) {
        return Check({args.begin() + 1, args.end()}, out);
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
        try {
            status = Dispatch(args, in, out, err, make_sheet);
        } catch (const Error& error) {
            err << "rze: " << ToUtf8(WithFullStop(error.message())) << '\n';
        } catch (const std::bad_alloc&) {
            err << "rze: Out of memory.\n";
        } catch (const std::exception& error) {
            err << "rze: " << error.what() << '\n';
        } catch (...) {
            err << "rze: Unexpected error.\n";
        }
        // Output that did not reach its place (a full disk, a closed pipe) fails the command.
        errno = 0;
        out.flush();
        if (!out) {
            const int system_error = OutputError(errno);
            try {
                ThrowFileError(system_error);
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
