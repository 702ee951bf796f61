// Runs the real rze program on fixture files and compares its output and exit status.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "cli/cli_test_data.h"
#include "common/gap_plans.h"
#include "common/run_result.h"
#include "common/scoped_environment.h"
#include "common/shell_command.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"
#include "platform/number_format.h"
#include "show_table.h"
#if RZE_TOOL_HAS_SHEET
#include "common/pdf_text.h"
#include "common/sheet_pages.h"
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;
using rze::testing::kCliData;
using rze::testing::kPresetAfterOpen;
using rze::testing::kReferencePresetOperand;
using rze::testing::ReadBytes;
using rze::testing::RunResult;
using rze::testing::Table;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// A path as rze takes it and writes it, in UTF-8, and back.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

#ifdef _WIN32
// On Windows rze takes its number format from the user's regional settings, which a test cannot
// choose for one program: only the tests in the "C" locale run there, in whatever format the
// user has (under Wine, the one of the environment's locale).
constexpr bool kLocalesCanBeChosen = false;

// One argument of a command line as the C runtime splits it again.
std::wstring QuoteArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return arg;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only before a quote, which gets one of its own.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = rze::FromUtf8(utf8);
    return std::wstring(text.begin(), text.end());
}

// A handle the started program inherits as a standard stream; closed with this object.
class InheritedFile {
public:
    InheritedFile(const fs::path& path, bool write) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        handle_ = ::CreateFileW(
            path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
            &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~InheritedFile() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    InheritedFile(const InheritedFile&) = delete;
    InheritedFile& operator=(const InheritedFile&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Runs the program with the arguments and standard streams from and to the files; its exit
// status, or -1 when it could not be run.
int RunProgram(const std::vector<std::string>& args, const fs::path& in, const fs::path& out,
               const fs::path& err) {
    std::wstring command = QuoteArgument(Wide(RZE_BINARY));
    for (const auto& arg : args) {
        command += L' ';
        command += QuoteArgument(Wide(arg));
    }
    const InheritedFile input(in, false);
    const InheritedFile output(out, true);
    const InheritedFile errors(err, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = errors.get();
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return -1;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    const bool known = ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return known ? static_cast<int>(status) : -1;
}
#else
constexpr bool kLocalesCanBeChosen = true;

using rze::testing::ShellQuote;

// Runs the program with the arguments, standard streams from and to the files and the locale;
// its exit status, or -1 when it did not exit normally.
int RunProgram(const std::vector<std::string>& args, const fs::path& in, const fs::path& out,
               const fs::path& err, const std::string& locale) {
    std::string command = rze::testing::LocaleCommand(RZE_BINARY, args, locale);
    command += " <";
    command += ShellQuote(in);
    command += " >";
    command += ShellQuote(out);
    command += " 2>";
    command += ShellQuote(err);
    return rze::testing::ExitStatusOf(std::system(command.c_str()));
}
#endif

const char* const kNoLocales = "the number format is the user's regional settings on Windows";

class RzeToolTest : public ::testing::Test {
protected:
    // Runs rze with the arguments, standard input from the text, in the given locale (on Windows
    // only "C": the user's own format).
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "",
                  const std::string& locale = "C") {
        const fs::path in = dir_ / "stdin";
        const fs::path out = dir_ / "stdout";
        const fs::path err = dir_ / "stderr";
        WriteBytes(in, input);
#ifdef _WIN32
        EXPECT_EQ(locale, "C") << kNoLocales;
        const int status = RunProgram(args, in, out, err);
#else
        const int status = RunProgram(args, in, out, err, locale);
#endif
        return {status, ReadBytes(out), ReadBytes(err)};
    }

    // A file in the test's folder, in UTF-8.
    std::string Path(const std::string& name) const {
        return Utf8(dir_.path() / PathOf(name));
    }
    static std::string Data(const std::string& name) {
        return (kCliData / name).string();
    }

    TempFolder dir_;
};

TEST_F(RzeToolTest, SavedPresetIsTheReferenceFile) {
    const RunResult result = Run({"save", "--preset", Path("preset.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadBytes(Path("preset.cfg")), ReadBytes(kReferencePresetOperand));
}

TEST_F(RzeToolTest, ShowOpensAndPacks) {
    const RunResult result = Run({"show", kReferencePresetOperand});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Table(kPresetAfterOpen));
}

TEST_F(RzeToolTest, ShowWritesTableTextsInTheLocaleForm) {
    if (!kLocalesCanBeChosen) {
        GTEST_SKIP() << kNoLocales;
    }
    const RunResult result = Run({"show", Data("third_line_error.cfg")}, "", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: " + Data("third_line_error.cfg") +
                              ":3: 'x' is not a valid floating point value.\n");
    // The rows of the first two lines stay and the table is not packed.
    EXPECT_EQ(result.out, Table({"461,0250", "462,5000"}));
}

// The second save replaces the first, as the first replaced what was there.
TEST_F(RzeToolTest, SavingOverAFileReplacesIt) {
    WriteBytes(Path("plan.cfg"), "previous plan\r\n");
    for (int save = 1; save <= 2; ++save) {
        const RunResult result = Run({"save", "--preset", Path("plan.cfg")});
        EXPECT_EQ(result.status, 0) << save << ": " << result.err;
        EXPECT_EQ(ReadBytes(Path("plan.cfg")), ReadBytes(kReferencePresetOperand)) << save;
    }
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"plan.cfg", "stderr", "stdin", "stdout"}));
}

// Names beyond ASCII reach the file layer unchanged, and come back unchanged in messages.
TEST_F(RzeToolTest, PathsWithAnyCharacters) {
    const std::string plan = Path("Pl\u00E4ne \u0416\u65E5 \U0001F4E1.cfg");
    const RunResult saved = Run({"save", "--preset", plan});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(ReadBytes(PathOf(plan)), ReadBytes(kReferencePresetOperand));

    const RunResult shown = Run({"show", plan});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, Table(kPresetAfterOpen));

    const std::string missing = Path("\u00E9t\u00E9.cfg");
    const RunResult checked = Run({"check", missing});
    EXPECT_EQ(checked.out, missing + ": error: File not found.\n" + missing +
                               ": 0 channels set, read ended by an error\n");
}

TEST_F(RzeToolTest, NineteenRowsRoundTrip) {
    const RunResult result = Run({"save", Data("nineteen_rows.cfg"), Path("copy.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(Data("nineteen_rows.cfg")));
}

// Fifteen rows are written with banks L and M exchanged; saving the file again keeps its bytes.
TEST_F(RzeToolTest, PresetFileSavedAgainKeepsItsBytes) {
    const RunResult result = Run({"save", kReferencePresetOperand, Path("copy.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(kReferencePresetOperand));
}

// A file with its channels in bank L, as written by hand: saved by the writer's rule they stand
// in bank M, and rze says so on standard error. A file that keeps its names says nothing.
TEST_F(RzeToolTest, SaveSaysWhichChannelsAreNowWrittenUnderOtherNames) {
    WriteBytes(Path("by-hand.cfg"), "L1:461.0250,A\r\nL2:461.0750,A\r\nL5:462.1250,A\r\n");
    const RunResult result = Run({"save", Path("by-hand.cfg"), Path("copy.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string said = "rze: " + Path("by-hand.cfg") + ": ";
    EXPECT_EQ(result.err, said + "L1 461.0250 will be written as M1.\n" + said +
                              "L2 461.0750 will be written as M2.\n" + said +
                              "L5 462.1250 will be written as M3.\n");
    EXPECT_EQ(
        ReadBytes(Path("copy.cfg")).substr(0, 9 * 15 + 15),
        std::string(
            "L1:461.0000,U\r\nL2:461.0000,U\r\nL3:461.0000,U\r\nL4:461.0000,U\r\nL5:461.0000,U\r\n"
            "L6:461.0000,U\r\nL7:461.0000,U\r\nL8:461.0000,U\r\nL9:461.0000,U\r\nM1:461.0250,"
            "A\r\n"));

    const RunResult again = Run({"save", Path("copy.cfg"), Path("again.cfg")});
    EXPECT_EQ(again.err, "");
}

TEST_F(RzeToolTest, FilesRoundTripInEveryLocale) {
    const std::vector<std::string> locales =
        kLocalesCanBeChosen ? std::vector<std::string>{"C", "de_DE.UTF-8", "fr_FR.UTF-8"}
                            : std::vector<std::string>{"C"};
    for (const std::string& locale : locales) {
        const RunResult result =
            Run({"save", Data("nineteen_rows.cfg"), Path("copy.cfg")}, "", locale);
        EXPECT_EQ(result.status, 0) << locale << ": " << result.err;
        EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(Data("nineteen_rows.cfg"))) << locale;
    }
}

// The environment's locale for this process, as a program started in it would see it; the old
// one comes back at the end.
class ProcessLocale {
public:
    explicit ProcessLocale(const std::string& locale) {
#ifndef _WIN32
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            environment_.Set(name, locale);
        }
#endif
        static_cast<void>(locale);
    }

private:
    rze::testing::ScopedEnvironment environment_;
};

// The editor and rze take their number separators from the same place, so the same file gives
// the same table in both, in every locale: under C.UTF-8 "H1,2" is channel 1 of bank H (the C
// locale groups no digits), under de_DE.UTF-8 "." groups and "," is the decimal separator.
TEST_F(RzeToolTest, EditorCoreAndRzeReadTheSameTable) {
    WriteBytes(Path("mixed.cfg"),
               "H1,2:245.8,A\r\nL1:461.025,A\r\nM1:1.234,5,A\r\nM2:463 A\r\nM3:4.62,A\r\n");
    const std::vector<std::string> locales =
        kLocalesCanBeChosen ? std::vector<std::string>{"C.UTF-8", "de_DE.UTF-8"}
                            : std::vector<std::string>{"C"};
    const rze::NumberSeparators saved = rze::CurrentNumberSeparators();
    std::vector<std::string> tables;
    for (const std::string& locale : locales) {
        std::string editor_table;
        {
            const ProcessLocale process_locale(locale);
            // What the editor does at start, then its Open command.
            rze::SetNumberSeparators(rze::SystemNumberSeparators());
            rze::MemoryCellStore store;
            rze::NullStatusSink status;
            rze::OpenFrequencyList(store, rze::FromUtf8(Path("mixed.cfg")), status);
            for (int row = rze::kFirstChannelRow; row <= rze::kLastChannelRow; ++row) {
                editor_table += rze::ToUtf8(rze::RowLabel(row).substr(1)) + "\t" +
                                rze::ToUtf8(rze::RowText(store, row)) + "\n";
            }
        }
        rze::SetNumberSeparators(saved);
        const RunResult shown = Run({"show", Path("mixed.cfg")}, "", locale);
        EXPECT_EQ(shown.status, 0) << locale << ": " << shown.err;
        EXPECT_EQ(shown.out, editor_table) << locale;
        tables.push_back(editor_table);
    }
    if (kLocalesCanBeChosen) {
        EXPECT_NE(tables[0], tables[1]) << "the locales read the file alike";
        EXPECT_NE(tables[0].find("245.8000"), std::string::npos) << "H1 unset under C.UTF-8";
    }
}

// A read that stops before the end of the file, at an error, a NUL or a byte 26 with lines
// after it, is refused: saving it would drop the rest of the plan.
TEST_F(RzeToolTest, FailedReadLeavesTheOutputUntouched) {
    WriteBytes(Path("out.cfg"), "previous plan\r\n");
    WriteBytes(Path("ctrl_z.cfg"), "M1:461.0250,A\r\nM2:462.0000,A\r\n\x1AM3:463.0000,A\r\n");
    WriteBytes(Path("zero_byte.cfg"), std::string("M1:461.0250,A\r\nM2:462.0\0,A\r\n", 29));
    const std::string not_written =
        "rze: " + Path("out.cfg") + " was not written: the plan could not be read to its end.\n";
    struct Case {
        std::string plan;
        std::string error;
    } const cases[] = {
        {Data("third_line_error.cfg"), ":3: 'x' is not a valid floating point value."},
        {Path("ctrl_z.cfg"),
         ":3: A byte 26 ends the file before this line: 1 line from here on was not read."},
        {Path("zero_byte.cfg"), ":2: The line holds a NUL byte, which a frequency list file never "
                                "holds: the read stops there."},
    };
    for (const Case& c : cases) {
        const RunResult result = Run({"save", c.plan, Path("out.cfg")});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "rze: " + c.plan + c.error + "\n" + not_written);
        EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");
    }

    const RunResult missing = Run({"save", Path("missing.cfg"), Path("out.cfg")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "rze: " + Path("missing.cfg") + ": File not found.\n");
    EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");
}

TEST_F(RzeToolTest, ImportAcceptsEverySeparator) {
    const RunResult result =
        Run({"import", Path("out.cfg")}, "461.025, 462.5; 463\r\n464.1\t465\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const RunResult shown = Run({"show", Path("out.cfg")});
    EXPECT_EQ(shown.out, Table({"461.0250", "462.5000", "463.0000", "464.1000", "465.0000"}));
}

TEST_F(RzeToolTest, ImportWithDecimalCommaKeepsNumbersWhole) {
    if (!kLocalesCanBeChosen) {
        GTEST_SKIP() << kNoLocales;
    }
    const RunResult result =
        Run({"import", Path("out.cfg")}, "461,025\r\n462,5\r\n463\r\n", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 0) << result.err;
    const RunResult shown = Run({"show", Path("out.cfg")});
    EXPECT_EQ(shown.out, Table({"461.0250", "462.5000", "463.0000"}));
}

// A comma between two digits is the decimal separator there; every other comma separates.
TEST_F(RzeToolTest, ImportWithDecimalCommaSeparatesAtOtherCommas) {
    if (!kLocalesCanBeChosen) {
        GTEST_SKIP() << kNoLocales;
    }
    const RunResult result =
        Run({"import", Path("out.cfg")}, ",461,025, 462,5, 463;,\n", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Run({"show", Path("out.cfg")}).out, Table({"461.0250", "462.5000", "463.0000"}));
}

TEST_F(RzeToolTest, ImportErrorLeavesTheOutputUntouched) {
    const RunResult result = Run({"import", Path("out.cfg")}, "461.025 abc 462");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: standard input: 'abc' is not a valid floating point value.\n");
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

// Each number the import leaves out is named on standard error with its reason and, where the
// decimal separator is ",", how a "." made it read; with no channel left to write, nothing is
// written.
TEST_F(RzeToolTest, ImportNamesEveryNumberItLeavesOut) {
    const std::string dot = kLocalesCanBeChosen ? "C.UTF-8" : "C";
    const std::string comma = "de_DE.UTF-8";
    const std::string in = "rze: standard input: ";
    const std::string untouched =
        in + "no channel to write; " + Path("out.cfg") + " left as it was.\n";
    struct Case {
        std::string locale;
        std::string input;
        int status;
        std::string err;
        std::vector<std::string> table; // after a written plan
    };
    std::string many_out;
    std::string many_err;
    for (int i = 1; i <= 23; ++i) {
        many_out += "70 ";
        if (i <= 20) {
            many_err += in + "left out number " + std::to_string(i) +
                        " \"70\": outside 100 to 1000 MHz, the import's range\n";
        }
    }
    many_err += in + "left out 3 more numbers\n";
    const Case cases[] = {
        {dot, "462.5\n", 0, "", {"462.5000"}},
        {dot, many_out + "461.025\n", 0, many_err, {"461.0250"}},
        {dot,
         "50 461.025 900 1200\n",
         0,
         in + "left out number 1 \"50\": outside 100 to 1000 MHz, the import's range\n" + in +
             "left out number 4 \"1200\": outside 100 to 1000 MHz, the import's range\n" + in +
             "left out number 3 \"900\": outside 100 to 800 MHz, a channel's range\n",
         {"461.0250"}},
        {dot, "", 1, untouched, {}},
        {dot,
         "99 \"x\f\"\n",
         1,
         in + "left out number 1 \"99\": outside 100 to 1000 MHz, the import's range\n" + in +
             "'\"x\\x0c\"' is not a valid floating point value.\n",
         {}},
        {comma,
         "462.5\n",
         1,
         in +
             "left out number 1 \"462.5\": outside 100 to 1000 MHz, the import's range; 462.5 "
             "reads as 4625 here: "
             "write 462,5\n" +
             untouched,
         {}},
        {comma,
         "462,5 463.5\n",
         0,
         in + "left out number 2 \"463.5\": outside 100 to 1000 MHz, the import's range; 463.5 "
              "reads as 4635 here: "
              "write 463,5\n",
         {"462.5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + " " + c.input);
        if (c.locale == comma && !kLocalesCanBeChosen) {
            continue;
        }
        WriteBytes(Path("out.cfg"), "previous plan\r\n");
        const RunResult result = Run({"import", Path("out.cfg")}, c.input, c.locale);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        if (c.status == 0) {
            EXPECT_EQ(Run({"show", Path("out.cfg")}).out, Table(c.table));
        } else {
            EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");
        }
    }
}

// Hand-written variants of the saved preset for diff.
std::string DiffData(const std::string& name) {
    return (kCliData / "diff" / name).string();
}

// Files written differently that give a receiver the same channels: line ends, blanks, comments,
// lines missing for channels without a frequency, fewer decimals, a space for the comma, the
// flag in lower case, any order and a line overridden by a later one.
TEST_F(RzeToolTest, DiffFindsNothingBetweenSpellingsOfOnePlan) {
    for (const char* name : {"lf_line_ends.cfg", "blanks_and_comments.cfg", "other_spelling.cfg"}) {
        SCOPED_TRACE(name);
        const RunResult result = Run({"diff", kReferencePresetOperand, DiffData(name)});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
    }
}

// Files that the editor's table shows as the preset, while a receiver gets other channels: the
// table closes up gaps and exchanges banks L and M of a file with 18 channels or fewer; a fifth
// decimal it shows.
TEST_F(RzeToolTest, DiffTellsPlansApartThatLookAlikeInTheTable) {
    struct Case {
        const char* file;
        std::string differences;
    };
    const Case cases[] = {
        {"gap_in_bank.cfg", "L6: 464.7500 -> (none)\nL8: (none) -> 464.7500\n"},
        {"h_bank.cfg", "L1: 464.6000 -> (none)\nL2: 464.6250 -> (none)\nL3: 464.6500 -> (none)\n"
                       "L4: 464.7000 -> (none)\nL5: 464.7250 -> (none)\nL6: 464.7500 -> (none)\n"
                       "H1: (none) -> 464.6000\nH2: (none) -> 464.6250\nH3: (none) -> 464.6500\n"
                       "H4: (none) -> 464.7000\nH5: (none) -> 464.7250\nH6: (none) -> 464.7500\n"},
        {"extra_decimals.cfg", "M1: 461.0250 -> 461.02504\n"},
    };
    const std::string preset_table = Run({"show", kReferencePresetOperand}).out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string table = preset_table;
        // A fifth decimal is the one difference the table shows: it keeps the file's decimals.
        if (std::string(c.file) == "extra_decimals.cfg") {
            table.replace(table.find("461.0250"), 8, "461.02504");
        }
        EXPECT_EQ(Run({"show", DiffData(c.file)}).out, table);
        const RunResult result = Run({"diff", kReferencePresetOperand, DiffData(c.file)});
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_EQ(result.out, c.differences);
    }
}

// The frequencies keep "." and the file's own order whatever the locale: a comparison names
// what the receiver gets.
TEST_F(RzeToolTest, DiffNamesChannelsAsTheFileWritesThem) {
    WriteBytes(Path("changed.cfg"), "M3:462.5,A\r\nH1:463,A\r\n");
    WriteBytes(Path("before.cfg"), "M3:462.525,A\r\nL1:461.0000,U\r\n");
    const RunResult result = Run({"diff", Path("before.cfg"), Path("changed.cfg")}, "",
                                 kLocalesCanBeChosen ? "de_DE.UTF-8" : "C");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out, "M3: 462.5250 -> 462.5000\nH1: (none) -> 463.0000\n");
    const RunResult back = Run({"diff", Path("changed.cfg"), Path("before.cfg")});
    EXPECT_EQ(back.out, "M3: 462.5000 -> 462.5250\nH1: 463.0000 -> (none)\n");
}

// Trouble is never taken for a difference: 2, with the messages of the other commands, for
// each file that cannot be read.
TEST_F(RzeToolTest, DiffReportsFilesItCannotRead) {
    const RunResult missing = Run({"diff", Path("missing.cfg"), kReferencePresetOperand});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "rze: " + Path("missing.cfg") + ": File not found.\n");

    const RunResult both = Run({"diff", DiffData("fifth_line_error.cfg"), Path("missing.cfg")});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
    EXPECT_EQ(both.err, "rze: " + DiffData("fifth_line_error.cfg") +
                            ":5: '4x1.0000' is not a valid floating point value.\n" +
                            "rze: " + Path("missing.cfg") + ": File not found.\n");

    EXPECT_EQ(Run({"diff", kReferencePresetOperand}).status, 2); // usage
}

// Export and import in a locale whose decimal separator is a comma: the CSV keeps ".", and the
// file comes back byte for byte, also through standard output.
TEST_F(RzeToolTest, CsvRoundTripGivesTheSameFile) {
    const std::string locale = kLocalesCanBeChosen ? "de_DE.UTF-8" : "C";
    for (const std::string& plan : {kReferencePresetOperand, Data("nineteen_rows.cfg")}) {
        SCOPED_TRACE(plan);
        const RunResult exported = Run({"export", plan, Path("plan.csv")}, "", locale);
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(ReadBytes(Path("plan.csv")).substr(0, 42),
                  plan == kReferencePresetOperand
                      ? "bank,channel,frequency_mhz\r\nL,1,464.6000\r\n"
                      : "bank,channel,frequency_mhz\r\nL,1,401.1250\r\n");
        const RunResult imported = Run({"import-csv", Path("plan.csv"), "-"}, "", locale);
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        EXPECT_EQ(imported.out, ReadBytes(plan));
    }
}

// Each channel is written under the name the table gives it; a fifth decimal, which the file's
// four cannot hold, is named, and the file is still written.
TEST_F(RzeToolTest, ImportCsvNamesWhatFourDecimalsCannotHold) {
    WriteBytes(Path("plan.csv"), "bank,channel,frequency (kHz)\nL,2,461025\nH,1,462500.04\n");
    const RunResult result = Run({"import-csv", Path("plan.csv"), Path("plan.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
              "rze: " + Path("plan.csv") + ": changed on saving: H1: 462.50004 -> 462.5000\n");
    const std::string plan = ReadBytes(Path("plan.cfg"));
    EXPECT_NE(plan.find("\r\nL2:461.0250,A\r\n"), std::string::npos) << plan;
    EXPECT_NE(plan.find("\r\nH1:462.5000,A\r\n"), std::string::npos) << plan;
    EXPECT_EQ(Run({"diff", Path("plan.cfg"), Path("plan.cfg")}).status, 0);
}

TEST_F(RzeToolTest, CsvErrorsLeaveTheOutputUntouched) {
    WriteBytes(Path("out.cfg"), "previous plan\r\n");
    WriteBytes(Path("bad.csv"), "bank,channel,frequency_mhz\r\nL,1,461\r\nL,1,462\r\n");
    const RunResult bad = Run({"import-csv", Path("bad.csv"), Path("out.cfg")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err,
              "rze: " + Path("bad.csv") + ":3: Channel L1 is given again (first on line 2)\n");
    const RunResult missing = Run({"import-csv", Path("missing.csv"), Path("out.cfg")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "rze: " + Path("missing.csv") + ": File not found.\n");
    EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");

    WriteBytes(Path("out.csv"), "previous table\r\n");
    const RunResult plan = Run({"export", DiffData("fifth_line_error.cfg"), Path("out.csv")});
    EXPECT_EQ(plan.status, 1);
    EXPECT_EQ(plan.err, "rze: " + DiffData("fifth_line_error.cfg") +
                            ":5: '4x1.0000' is not a valid floating point value.\n");
    EXPECT_EQ(ReadBytes(Path("out.csv")), "previous table\r\n");
}

// Lines ended by CR alone are lines; a decimal comma that split a frequency is refused whatever
// the columns; a table that sets no channel writes nothing.
TEST_F(RzeToolTest, ImportCsvReadsEveryLineEndAndWritesNothingForNothing) {
    WriteBytes(Path("cr.csv"), "bank,channel,frequency_mhz\rM,1,461.025\rM,2,462.5\r");
    const RunResult cr = Run({"import-csv", Path("cr.csv"), "-"});
    EXPECT_EQ(cr.status, 0) << cr.err;
    EXPECT_EQ(cr.err, "");
    EXPECT_NE(cr.out.find("\r\nM1:461.0250,A\r\nM2:462.5000,A\r\n"), std::string::npos) << cr.out;

    struct Case {
        const char* table;
        std::string err;
    };
    const Case cases[] = {
        {"bank,channel,frequency_mhz,notes\r\nM,1,461,025\r\n",
         ":2: The frequency \"461\" and the next field \"025\" read as 461,025 split by the "
         "separator: write 461.025 or quote the number.\n"},
        {"bank,channel,frequency_mhz\r\n",
         ": no channel to write; " + Path("out.cfg") + " left as it was.\n"},
        {"bank,channel,frequency_mhz\r\nL,1,\r\n",
         ": no channel to write; " + Path("out.cfg") + " left as it was.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        WriteBytes(Path("in.csv"), c.table);
        WriteBytes(Path("out.cfg"), "previous plan\r\n");
        const RunResult result = Run({"import-csv", Path("in.csv"), Path("out.cfg")});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "rze: " + Path("in.csv") + c.err);
        EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");
    }
}

// A file that sets no row says so, and speaks of no exchange of banks.
TEST_F(RzeToolTest, CheckOfAFileThatSetsNoRow) {
    WriteBytes(Path("empty.cfg"), "; nothing here\r\nL1:461.0000,U\r\n");
    const RunResult result = Run({"check", Path("empty.cfg")});
    EXPECT_EQ(result.status, 0);
    // Save's own line for an unused channel is not worth a line.
    EXPECT_EQ(result.out, Path("empty.cfg") + ":1: comment, skipped\n" + Path("empty.cfg") +
                              ": 0 channels set\n");
}

#if RZE_TOOL_HAS_SHEET
// The sheet through the tool: no display needed, the paper of the locale, the file's hash, and
// the errors of the other commands with the output left as it was.
TEST_F(RzeToolTest, SheetWritesOnePageOfTheLocalesPaper) {
    RZE_SKIP_WITHOUT_PDF_TOOLS();
    const RunResult result =
        Run({"sheet", kReferencePresetOperand, Path("sheet.pdf")}, "", "en_US.UTF-8");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(rze::testing::PdfPageSize(Path("sheet.pdf")), "612 x 792 pts (letter)");
    const std::string text = rze::testing::PdfText(Path("sheet.pdf"));
    EXPECT_NE(text.find("a01ad5be42f8e603efa17fceda8a54dadb89e56e1b5642da42b787130147e4f1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("464.7500"), std::string::npos) << text;

    const RunResult a4 =
        Run({"sheet", kReferencePresetOperand, Path("sheet.pdf")}, "", "de_DE.UTF-8");
    EXPECT_EQ(a4.status, 0) << a4.err;
    EXPECT_EQ(rze::testing::PdfPageSize(Path("sheet.pdf")), "595 x 842 pts (A4)");
}

TEST_F(RzeToolTest, SheetErrorsLeaveTheOutputUntouched) {
    WriteBytes(Path("sheet.pdf"), "previous sheet");
    const RunResult bad = Run({"sheet", DiffData("fifth_line_error.cfg"), Path("sheet.pdf")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "rze: " + DiffData("fifth_line_error.cfg") +
                           ":5: '4x1.0000' is not a valid floating point value.\n");
    const RunResult missing = Run({"sheet", Path("missing.cfg"), Path("sheet.pdf")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "rze: " + Path("missing.cfg") + ": File not found.\n");
    EXPECT_EQ(ReadBytes(Path("sheet.pdf")), "previous sheet");
    const RunResult folder = Run({"sheet", kReferencePresetOperand, Path("")});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("File access denied."), std::string::npos) << folder.err;
}

// With a licence list the sheet carries what "rze check" finds, under what it was checked
// against; the findings do not fail the sheet. A list that cannot be read, or options that
// "check" refuses, leave the output as it was.
TEST_F(RzeToolTest, SheetShowsTheLicenceChecksFindings) {
    RZE_SKIP_WITHOUT_PDF_TOOLS();
    const fs::path licence_data = fs::path(RZE_TEST_DATA_DIR) / "licence";
    const std::string plan = (licence_data / "site_a.cfg").string();
    const std::string list = (licence_data / "plain_list.txt").string();
    const RunResult result =
        Run({"sheet", "--licence", list, "--raster", "12.5", plan, Path("sheet.pdf")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string text = rze::testing::PdfText(Path("sheet.pdf"));
    for (const char* line : {
             "3 of 6 channels on the licence (plain_list.txt)",
             "M3 462.5000: not on the licence (nearest 462.4750, 25.0 kHz away)",
             "M5 464.5500: not on the licence (nearest 464.550051, 0.051 kHz away)",
             "M6 469.9750: not on the licence (nearest 469.98125, 6.25 kHz away)",
             // "off" may come out of the PDF as a ligature.
             "M2 461.0313: o",
             "the 12.5 kHz raster (nearest 461.0375, 6.2 kHz away)",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("No licence list loaded"), std::string::npos) << text;

    // Band edges alone: their findings, without a licence's summary.
    const RunResult band = Run({"sheet", "--band", "461-463", plan, Path("band.pdf")});
    EXPECT_EQ(band.status, 0) << band.err;
    const std::string band_text = rze::testing::PdfText(Path("band.pdf"));
    EXPECT_NE(band_text.find("M6 469.9750"), std::string::npos) << band_text;
    EXPECT_EQ(band_text.find("channels on the licence"), std::string::npos) << band_text;

    WriteBytes(Path("sheet.pdf"), "previous sheet");
    struct Refusal {
        std::vector<std::string> args;
        int status;
    };
    const Refusal refusals[] = {
        {{"sheet", "--licence", Path("missing.txt"), plan, Path("sheet.pdf")}, 1},
        {{"sheet", "--call-sign", "WQZZ123", plan, Path("sheet.pdf")}, 2},
        {{"sheet", "--raster", "7", plan, Path("sheet.pdf")}, 2},
        {{"sheet", "--licence", list, plan, plan, Path("sheet.pdf")}, 2},
        {{"sheet", "--licence", list, Path("sheet.pdf")}, 2},
    };
    for (const Refusal& refusal : refusals) {
        const RunResult refused = Run(refusal.args);
        EXPECT_EQ(refused.status, refusal.status) << refusal.args[1] << ": " << refused.err;
        EXPECT_NE(refused.err, "");
    }
    EXPECT_EQ(ReadBytes(Path("sheet.pdf")), "previous sheet");
}

// The sheet's findings name the channels as the file and the sheet's own table do: L5 of a file
// whose L3 and L4 are unused, which the editor would save as L3.
TEST_F(RzeToolTest, SheetNamesFindingsAsTheFileDoes) {
    RZE_SKIP_WITHOUT_PDF_TOOLS();
    const auto plans = rze::testing::GapPlans();
    const auto plan = std::find_if(plans.begin(), plans.end(),
                                   [](const auto& p) { return p.label == "L3AndL4Unused"; });
    ASSERT_NE(plan, plans.end());
    WriteBytes(Path("gaps.cfg"), rze::testing::PlanFileText(plan->channels));
    WriteBytes(Path("licence.txt"), "461.0250\n");
    const RunResult result = Run({"sheet", "--licence", Path("licence.txt"), "--band", "403-462",
                                  Path("gaps.cfg"), Path("sheet.pdf")});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string text = rze::testing::PdfText(Path("sheet.pdf"));
    for (const char* line : {"L5 462.5500: not on the licence", "L5 462.5500: outside the band",
                             "L2 461.0500: not on the licence"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("L3 462.5500"), std::string::npos) << text;
}

// A plan with 81 findings: page 1 keeps the SHA-256 and the line to sign, and the findings that
// do not fit go on further pages that name the file; each finding "rze check" gives stands on the
// sheet once, on A4 and on Letter.
TEST_F(RzeToolTest, SheetWithManyFindingsRunsOverPages) {
    RZE_SKIP_WITHOUT_PDF_TOOLS();
    namespace t = rze::testing;
    WriteBytes(Path("many.cfg"), t::ManyFindingsPlan());
    WriteBytes(Path("licence.txt"), t::kNoChannelLicence);
    const std::vector<std::string> options{"--licence", Path("licence.txt"),
                                           "--band",    t::kManyFindingsBand,
                                           "--raster",  t::kManyFindingsRaster};
    std::vector<std::string> check_args{"check"};
    check_args.insert(check_args.end(), options.begin(), options.end());
    check_args.push_back(Path("many.cfg"));
    const RunResult check = Run(check_args);
    EXPECT_EQ(check.status, 1) << check.err;
    std::vector<std::string> findings;
    const std::string prefix = Path("many.cfg") + ": ";
    std::istringstream lines(check.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix) && !line.ends_with("channels on the licence")) {
            findings.push_back(line.substr(prefix.size()));
        }
    }
    ASSERT_EQ(findings.size(), 81U) << check.out;
    const std::string sha256 =
        t::CommandOutput("sha256sum " + t::ShellQuote(Path("many.cfg"))).substr(0, 64);

    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        std::vector<std::string> sheet_args{"sheet"};
        sheet_args.insert(sheet_args.end(), options.begin(), options.end());
        sheet_args.push_back(Path("many.cfg"));
        sheet_args.push_back(Path("sheet.pdf"));
        const RunResult sheet = Run(sheet_args, "", locale);
        EXPECT_EQ(sheet.status, 0) << sheet.err;
        EXPECT_EQ(sheet.err, "");
        t::ExpectFindingsOverPages(Path("sheet.pdf"), "many.cfg", sha256, findings);
        EXPECT_NE(t::PdfPageText(Path("sheet.pdf"), 1)
                      .find("0 of 27 channels on the licence (licence.txt)"),
                  std::string::npos);
    }
}
#else
TEST_F(RzeToolTest, SheetSaysItIsNotAvailable) {
    const RunResult result = Run({"sheet", kReferencePresetOperand, Path("sheet.pdf")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("not available"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(Path("sheet.pdf")));
}
#endif

TEST_F(RzeToolTest, CheckSaysWhatEveryLineDoes) {
    const std::string file = Data("one_of_each.cfg");
    const RunResult result = Run({"check", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
              file + ":1: sets L1 to 461.0250\n" + file + ":2: empty line, skipped\n" + file +
                  ":3: comment, skipped\n" + file +
                  ":4: names no channel from L1 to H9, line ignored\n" + file +
                  ":6: L2 not set: the frequency is outside 100 to 800 MHz, a channel's range\n" +
                  file + ":7: sets H9 to 462.5000\n" + file +
                  ":8: error: 'abc' is not a valid floating point value.\n" + file +
                  ": 2 channels set (L1, H9), read ended by an error\n");
}

TEST_F(RzeToolTest, CheckExitsZeroWhenEveryFileReads) {
    const RunResult result = Run({"check", kReferencePresetOperand, Data("nineteen_rows.cfg")});
    EXPECT_EQ(result.status, 0);
    // The lines set L1 to L6 and M1 to M9; the editor lists bank M first, as Save writes it.
    EXPECT_NE(result.out.find(kReferencePresetOperand + ":15: sets M6 to 462.3750\n" +
                              kReferencePresetOperand + ":16: sets M7 to 462.4000\n" +
                              kReferencePresetOperand + ":17: sets M8 to 464.5000\n" +
                              kReferencePresetOperand + ":18: sets M9 to 464.5500\n" +
                              kReferencePresetOperand +
                              ": 15 channels are set, 18 or fewer: the editor lists bank M before "
                              "bank L, as its Save writes them\n" +
                              kReferencePresetOperand + ": 15 channels set (L1-L6, M1-M9)\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find(Data("nineteen_rows.cfg") + ": 19 channels are set"),
              std::string::npos);
    EXPECT_NE(result.out.find(Data("nineteen_rows.cfg") + ": 19 channels set ("),
              std::string::npos);
}

TEST_F(RzeToolTest, CheckReportsAFileThatCannotBeOpened) {
    const RunResult result = Run({"check", Path("missing.cfg")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, Path("missing.cfg") + ": error: File not found.\n" + Path("missing.cfg") +
                              ": 0 channels set, read ended by an error\n");
}

#ifdef _WIN32
// Text sent to a file from a console is in the console's code page, which `type` and `more`
// read there; JSON stays UTF-8. The test's own console, of code page 850, is rze's too.
TEST_F(RzeToolTest, TextToAFileFromAConsoleIsInTheConsolesCodePage) {
    const bool own_console = ::GetConsoleWindow() == nullptr && ::AllocConsole();
    const UINT saved = ::GetConsoleOutputCP();
    if (saved == 0 || !::SetConsoleOutputCP(850)) {
        GTEST_SKIP() << "no console of code page 850 can be had here";
    }
    const std::string plan = Path("Kan\xC3\xA4le.cfg");
    const RunResult text = Run({"check", plan});
    const RunResult json = Run({"check", "--json", plan});
    ::SetConsoleOutputCP(saved);
    if (own_console) {
        ::FreeConsole();
    }
    EXPECT_NE(text.out.find("Kan\x84le.cfg: error: File not found."), std::string::npos)
        << text.out;
    EXPECT_NE(json.out.find("Kan\xC3\xA4le.cfg"), std::string::npos) << json.out;
}
#endif

TEST_F(RzeToolTest, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"show"}, {"save", "a"}, {"frobnicate", "x"}, {"check"}}) {
        const RunResult result = Run(args);
        EXPECT_EQ(result.status, 2);
        // One line that says what was wrong, and where the usage is.
        EXPECT_TRUE(result.err.starts_with("rze: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nTry 'rze --help'.\n")) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
    }
}

TEST_F(RzeToolTest, HelpAndVersion) {
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("rze check FILE..."), std::string::npos);
    // As a Windows program is asked for its help.
    const RunResult slash = Run({"/?"});
    EXPECT_EQ(slash.status, help.status);
    EXPECT_EQ(slash.out, help.out);
    EXPECT_EQ(slash.err, help.err);
    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("2023.5.16.1002"), std::string::npos) << version.out;
    EXPECT_EQ(version.out, "rze (Riri_ZazozErozide) 2023.5.16.1002\n");
}

} // namespace
