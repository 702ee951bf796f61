// Runs the real rze program on fixture files and compares its output and exit status.
#include "common/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::ReadBytes;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

const fs::path kData = fs::path(RZE_TEST_DATA_DIR) / "cli";
// The USA Standard preset as the editor saves it, shared with the file tests.
const std::string kReferencePreset = (fs::path(RZE_TEST_DATA_DIR) / "usa_standard.cfg").string();

std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class RzeToolTest : public ::testing::Test {
protected:
    // Runs rze with the arguments, standard input from the text, in the given locale.
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "",
                  const std::string& locale = "C") {
        const fs::path in = dir_ / "stdin";
        const fs::path out = dir_ / "stdout";
        const fs::path err = dir_ / "stderr";
        WriteBytes(in, input);
        std::string command = "LC_ALL=" + locale + " LANG=" + locale + " " + RZE_BINARY;
        // Appended piece by piece: GCC 12 misreads a literal + a temporary string as overlapping
        // when optimising.
        for (const auto& arg : args) {
            command += ' ';
            command += ShellQuote(arg);
        }
        command += " <";
        command += ShellQuote(in);
        command += " >";
        command += ShellQuote(out);
        command += " 2>";
        command += ShellQuote(err);
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Data(const std::string& name) { return (kData / name).string(); }

    TempFolder dir_;
};

// The table that "show" prints: 27 lines "CH nn<tab>text".
std::string Table(const std::vector<std::string>& rows) {
    std::string table;
    for (int row = 1; row <= 27; ++row) {
        table += std::string("CH ") + (row < 10 ? "0" : "") + std::to_string(row) + "\t" +
                 (row <= static_cast<int>(rows.size()) ? rows[row - 1] : "") + "\n";
    }
    return table;
}

// The saved preset opens as the preset stood.
const std::vector<std::string> kPresetAfterOpen = {
    "461.0250", "461.0750", "461.1000", "461.1500", "462.1250", "462.3750", "462.4000", "464.5000",
    "464.5500", "464.6000", "464.6250", "464.6500", "464.7000", "464.7250", "464.7500"};

TEST_F(RzeToolTest, SavedPresetIsTheReferenceFile) {
    const RunResult result = Run({"save", "--preset", Path("preset.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadBytes(Path("preset.cfg")), ReadBytes(kReferencePreset));
}

TEST_F(RzeToolTest, ShowOpensAndPacks) {
    const RunResult result = Run({"show", kReferencePreset});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Table(kPresetAfterOpen));
}

TEST_F(RzeToolTest, ShowWritesTableTextsInTheLocaleForm) {
    const RunResult result = Run({"show", Data("third_line_error.cfg")}, "", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: 'x' is not a valid floating point value.\n");
    // The rows of the first two lines stay and the table is not packed.
    EXPECT_EQ(result.out, Table({"461,0250", "462,5000"}));
}

TEST_F(RzeToolTest, NineteenRowsRoundTrip) {
    const RunResult result = Run({"save", Data("nineteen_rows.cfg"), Path("copy.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(Data("nineteen_rows.cfg")));
}

// Fifteen rows are written with banks L and M exchanged; saving the file again keeps its bytes.
TEST_F(RzeToolTest, PresetFileSavedAgainKeepsItsBytes) {
    const RunResult result = Run({"save", kReferencePreset, Path("copy.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(kReferencePreset));
}

TEST_F(RzeToolTest, FilesRoundTripInEveryLocale) {
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const RunResult result =
            Run({"save", Data("nineteen_rows.cfg"), Path("copy.cfg")}, "", locale);
        EXPECT_EQ(result.status, 0) << locale << ": " << result.err;
        EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(Data("nineteen_rows.cfg"))) << locale;
    }
}

TEST_F(RzeToolTest, FailedReadLeavesTheOutputUntouched) {
    WriteBytes(Path("out.cfg"), "previous plan\r\n");
    const RunResult result = Run({"save", Data("third_line_error.cfg"), Path("out.cfg")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: 'x' is not a valid floating point value.\n");
    EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");

    const RunResult missing = Run({"save", Path("missing.cfg"), Path("out.cfg")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "rze: File not found.\n");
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
    const RunResult result =
        Run({"import", Path("out.cfg")}, "461,025\r\n462,5\r\n463\r\n", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 0) << result.err;
    const RunResult shown = Run({"show", Path("out.cfg")});
    EXPECT_EQ(shown.out, Table({"461.0250", "462.5000", "463.0000"}));
}

// A comma between two digits is the decimal separator there; every other comma separates.
TEST_F(RzeToolTest, ImportWithDecimalCommaSeparatesAtOtherCommas) {
    const RunResult result =
        Run({"import", Path("out.cfg")}, ",461,025, 462,5, 463;,\n", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Run({"show", Path("out.cfg")}).out, Table({"461.0250", "462.5000", "463.0000"}));
}

TEST_F(RzeToolTest, ImportErrorLeavesTheOutputUntouched) {
    const RunResult result = Run({"import", Path("out.cfg")}, "461.025 abc 462");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: 'abc' is not a valid floating point value.\n");
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

TEST_F(RzeToolTest, CheckSaysWhatEveryLineDoes) {
    const std::string file = Data("one_of_each.cfg");
    const RunResult result = Run({"check", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, file + ":1: sets row 1 to \"461.0250\"\n" + file +
                              ":2: empty line, skipped\n" + file + ":3: comment, skipped\n" + file +
                              ":4: row 28 is outside 1 to 27, line ignored\n" + file +
                              ":5: row 12 not set: the channel flag is not \"A\"\n" + file +
                              ":6: row 2 not set: the frequency is outside 100 to 800 MHz\n" +
                              file + ":7: sets row 27 to \"462.5000\"\n" + file +
                              ":8: error: 'abc' is not a valid floating point value.\n" + file +
                              ": 2 rows set (1, 27), read ended by an error\n");
}

TEST_F(RzeToolTest, CheckExitsZeroWhenEveryFileReads) {
    const RunResult result = Run({"check", kReferencePreset, Data("nineteen_rows.cfg")});
    EXPECT_EQ(result.status, 0);
    // The lines set rows 1 to 6 and 10 to 18; the read ends by exchanging banks L and M.
    EXPECT_NE(result.out.find(kReferencePreset +
                              ":27: row 27 not set: the channel flag is not \"A\"\n" +
                              kReferencePreset +
                              ": rows 1-9 exchanged with rows 10-18, as 18 rows or fewer are "
                              "valid\n" +
                              kReferencePreset + ": 15 rows set (1-15)\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find(Data("nineteen_rows.cfg") + ": rows 1-9 exchanged"),
              std::string::npos);
    EXPECT_NE(result.out.find(Data("nineteen_rows.cfg") + ": 19 rows set (1-19)\n"),
              std::string::npos);
}

TEST_F(RzeToolTest, CheckReportsAFileThatCannotBeOpened) {
    const RunResult result = Run({"check", Path("missing.cfg")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, Path("missing.cfg") + ": error: File not found.\n" + Path("missing.cfg") +
                              ": 0 rows set, read ended by an error\n");
}

TEST_F(RzeToolTest, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"show"}, {"save", "a"}, {"frobnicate", "x"}, {"check"}}) {
        const RunResult result = Run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage:"), std::string::npos);
    }
}

TEST_F(RzeToolTest, HelpAndVersion) {
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("rze check FILE..."), std::string::npos);
    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("2023.5.16.1002"), std::string::npos) << version.out;
}

} // namespace
