#include "rze_cli.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "exchange/clipboard_import.h"
#include "exchange/frequency_file.h"
#include "exchange/frequency_line.h"
#include "support/version_info.h"

#include <iostream>
#include <iterator>
#include <sstream>

namespace rze {

namespace {

constexpr const char* kUsage = R"(Usage:
  rze show FILE            print the channel table that opening FILE gives
  rze save IN OUT          open IN and save it to OUT as the editor does
  rze save --preset OUT    save the USA Standard preset to OUT
  rze import OUT           import numbers from standard input and save them to OUT
  rze check FILE...        say what the reader does with every line of each FILE
  rze --help               show this help
  rze --version            show the program's version
)";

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

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    MemoryCellStore store;
    NullStatusSink status;
    int status_code = 0;
    try {
        OpenFrequencyList(store, FromUtf8(file), status);
    } catch (const Error& error) {
        err << "rze: " << ToUtf8(WithFullStop(error.message())) << '\n';
        status_code = 1;
    }
    PrintTable(store, out);
    return status_code;
}

int Save(const std::string& in_file, const std::string& out_file) {
    MemoryCellStore store;
    NullStatusSink status;
    OpenFrequencyList(store, FromUtf8(in_file), status);
    SaveFrequencyList(store, FromUtf8(out_file), status);
    return 0;
}

int SavePreset(const std::string& out_file) {
    MemoryCellStore store;
    NullStatusSink status;
    USAStandard(store);
    SaveFrequencyList(store, FromUtf8(out_file), status);
    return 0;
}

int Import(const std::string& out_file, std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    MemoryCellStore store;
    NullStatusSink status;
    ImportText(store, FromUtf8(text));
    SaveFrequencyList(store, FromUtf8(out_file), status);
    return 0;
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

    void LineRead(int number, const LineOutcome& outcome) override {
        lines_ = number;
        out_ << file_ << ':' << number << ": " << Describe(outcome) << '\n';
    }
    void LowBanksExchanged() override {
        out_ << file_ << ": rows 1-9 exchanged with rows 10-18, as 18 rows or fewer are valid\n";
    }
    int lines() const { return lines_; }

private:
    const std::string& file_;
    std::ostream& out_;
    int lines_ = 0;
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

int Usage(std::ostream& err) {
    err << kUsage;
    return 2;
}

int Dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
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
        return SavePreset(args[2]);
    }
    if (command == "save" && operands == 2 && args[1].rfind("-", 0) != 0) {
        return Save(args[1], args[2]);
    }
    if (command == "import" && operands == 1) {
        return Import(args[1], in);
    }
    if (command == "check" && operands >= 1) {
        return Check({args.begin() + 1, args.end()}, out);
    }
    return Usage(err);
}

} // namespace

int RunRze(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    try {
        return Dispatch(args, in, out, err);
    } catch (const Error& error) {
        err << "rze: " << ToUtf8(WithFullStop(error.message())) << '\n';
        return 1;
    }
}

} // namespace rze
