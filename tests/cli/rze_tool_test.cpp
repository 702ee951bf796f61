// Runs the real rze program on fixture files and compares its output and exit status.
#include "common/memory_limit.h"
#include "common/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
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
        return RunWith({}, args, input, locale);
    }

    // How the shell runs rze: with an address-space limit (in KiB) or standard output going
    // elsewhere or appended to.
    struct Setting {
        std::size_t memory_limit_kib = 0;
        std::string output;  // a file instead of the one RunResult reads
        bool append = false; // ">>" rather than ">"

        static Setting MemoryLimit(std::size_t kib) {
            Setting setting;
            setting.memory_limit_kib = kib;
            return setting;
        }
        static Setting Output(const fs::path& file, bool append = false) {
            Setting setting;
            setting.output = file.string();
            setting.append = append;
            return setting;
        }
    };

    RunResult RunWith(const Setting& setting, const std::vector<std::string>& args,
                      const std::string& input = "", const std::string& locale = "C") {
        const fs::path in = dir_ / "stdin";
        const fs::path out = setting.output.empty() ? dir_ / "stdout" : fs::path(setting.output);
        const fs::path err = dir_ / "stderr";
        WriteBytes(in, input);
        // A command that waits on a FIFO fails the test instead of hanging it.
        std::string command = "timeout 60 sh -c ";
        command += ShellQuote(BuildCommand(setting, args, locale));
        command += " <";
        command += ShellQuote(in);
        command += setting.append ? " >>" : " >";
        command += ShellQuote(out);
        command += " 2>";
        command += ShellQuote(err);
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
                setting.output.empty() ? ReadBytes(out) : std::string(), ReadBytes(err)};
    }

    static std::string BuildCommand(const Setting& setting, const std::vector<std::string>& args,
                                    const std::string& locale) {
        std::string command;
        if (setting.memory_limit_kib != 0) {
            command += "ulimit -v " + std::to_string(setting.memory_limit_kib) + "; ";
        }
        command += "LC_ALL=" + locale + " LANG=" + locale + " " + RZE_BINARY;
        // Appended piece by piece: GCC 12 misreads a literal + a temporary string as overlapping
        // when optimising.
        for (const auto& arg : args) {
            command += ' ';
            command += ShellQuote(arg);
        }
        return command;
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

const std::vector<std::string> kPresetAfterOpen = {
    "464.6000", "464.6250", "464.6500", "464.7000", "464.7250", "464.7500", "461.0250", "461.0750",
    "461.1000", "461.1500", "462.1250", "462.3750", "462.4000", "464.5000", "464.5500"};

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
    EXPECT_EQ(result.err, "rze: " + Data("third_line_error.cfg") +
                              ":3: 'x' is not a valid floating point value.\n");
    // The rows of the first two lines stay and the table is not packed.
    EXPECT_EQ(result.out, Table({"461,0250", "462,5000"}));
}

TEST_F(RzeToolTest, NineteenRowsRoundTrip) {
    const RunResult result = Run({"save", Data("nineteen_rows.cfg"), Path("copy.cfg")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(Path("copy.cfg")), ReadBytes(Data("nineteen_rows.cfg")));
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
    EXPECT_EQ(result.err, "rze: " + Data("third_line_error.cfg") +
                              ":3: 'x' is not a valid floating point value.\n");
    EXPECT_EQ(ReadBytes(Path("out.cfg")), "previous plan\r\n");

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
    const RunResult result =
        Run({"import", Path("out.cfg")}, "461,025\r\n462,5\r\n463\r\n", "de_DE.UTF-8");
    EXPECT_EQ(result.status, 0) << result.err;
    const RunResult shown = Run({"show", Path("out.cfg")});
    EXPECT_EQ(shown.out, Table({"461.0250", "462.5000", "463.0000"}));
}

TEST_F(RzeToolTest, ImportErrorLeavesTheOutputUntouched) {
    const RunResult result = Run({"import", Path("out.cfg")}, "461.025 abc 462");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: (standard input): 'abc' is not a valid floating point value.\n");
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
    EXPECT_NE(result.out.find(kReferencePreset + ": 15 rows set (1-6, 10-18)\n"), std::string::npos)
        << result.out;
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

// ---- What stands at the path ----

// A device node in the test's own folder, like the system's /dev/null (1, 3) or /dev/full
// (1, 7); false where the user may not make one or the file system does not open devices.
bool MakeDevice(const fs::path& path, unsigned minor) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) {
        ::unlink(path.c_str());
        return false;
    }
    ::close(fd);
    return true;
}

mode_t TypeOf(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & S_IFMT;
}

// Standard output receives what a file would: the same command with a file as OUT.
TEST_F(RzeToolTest, DashAndTheDescriptorNamesWriteToStandardOutput) {
    struct Case {
        std::vector<std::string> command; // without OUT
        std::string input;
    } const cases[] = {
        {{"save", kReferencePreset}, ""},
        {{"save", "--preset"}, ""},
        {{"import"}, "464.6 464.625 464.65 464.7 464.725 464.75"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> to_file = c.command;
        to_file.push_back(Path("file.cfg"));
        ASSERT_EQ(Run(to_file, c.input).status, 0);
        const std::string expected = ReadBytes(Path("file.cfg"));
        for (const std::string out : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
            std::vector<std::string> args = c.command;
            args.push_back(out);
            const RunResult result = Run(args, c.input);
            EXPECT_EQ(result.status, 0) << c.command[0] << " " << out << ": " << result.err;
            EXPECT_EQ(result.out, expected) << c.command[0] << " " << out;
        }
    }
}

// A shell's ">>" keeps what the file held: the output is written where it stands, never
// replaced by a new file.
TEST_F(RzeToolTest, StandardOutputAppendedToStaysAppended) {
    for (const std::string target : {"-", "/dev/stdout"}) {
        const fs::path log = dir_ / "log";
        WriteBytes(log, "earlier\n");
        const RunResult result = RunWith(Setting::Output(log, true), {"save", "--preset", target});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadBytes(log), "earlier\n" + ReadBytes(kReferencePreset)) << target;
    }
}

TEST_F(RzeToolTest, FifoTargetIsWrittenNotReplaced) {
    const fs::path fifo = dir_ / "plan.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Nobody reads it: the save fails at once instead of waiting for a reader.
    const RunResult unread = Run({"save", "--preset", fifo.string()});
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.err, "rze: " + fifo.string() + ": I/O error 6.\n");

    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const RunResult result = Run({"save", "--preset", fifo.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    std::string got(4096, '\0');
    const ssize_t n = ::read(reader, got.data(), got.size());
    ::close(reader);
    got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(got, ReadBytes(kReferencePreset));
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"plan.cfg", "stderr", "stdin", "stdout"}));
}

TEST_F(RzeToolTest, DeviceTargetIsWrittenNotReplaced) {
    const fs::path null_device = dir_ / "null";
    const fs::path full_device = dir_ / "full";
    if (!MakeDevice(null_device, 3) || !MakeDevice(full_device, 7)) {
        GTEST_SKIP() << "no device nodes here";
    }
    const RunResult saved = Run({"save", "--preset", null_device.string()});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(TypeOf(null_device), S_IFCHR);

    const RunResult full = Run({"save", "--preset", full_device.string()});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "rze: " + full_device.string() + ": Disk full.\n");
    EXPECT_EQ(TypeOf(full_device), S_IFCHR);
}

// Nothing that is not a regular file is read, nor waited on: the error comes at once, and
// "show" prints no table for a file it could not open.
TEST_F(RzeToolTest, WhatCannotBeOpenedGivesItsErrorAndNoTable) {
    ASSERT_EQ(::mkfifo(Path("fifo.cfg").c_str(), 0644), 0);
    fs::create_directory(Path("folder.cfg"));
    const bool devices = MakeDevice(Path("null.cfg"), 3);
    struct Case {
        std::string name;
        std::string message;
    } const cases[] = {
        {"missing.cfg", "File not found."},
        {"fifo.cfg", "File access denied."},
        {"folder.cfg", "File access denied."},
        {"null.cfg", devices ? "File access denied." : "File not found."},
    };
    for (const Case& c : cases) {
        for (const char* command : {"show", "save"}) {
            std::vector<std::string> args{command, Path(c.name)};
            if (args[0] == "save") {
                args.push_back(Path("out.cfg"));
            }
            const RunResult result = Run(args);
            EXPECT_EQ(result.status, 1) << c.name;
            EXPECT_EQ(result.out, "") << c.name;
            EXPECT_EQ(result.err, "rze: " + Path(c.name) + ": " + c.message + "\n");
        }
    }
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

TEST_F(RzeToolTest, OutputThatCannotBeWrittenFails) {
    const fs::path full_device = dir_ / "full";
    if (!MakeDevice(full_device, 7)) {
        GTEST_SKIP() << "no device nodes here";
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"show", kReferencePreset},
                                                 {"save", "--preset", "-"},
                                                 {"check", kReferencePreset},
                                                 {"--help"}}) {
        const RunResult result = RunWith(Setting::Output(full_device), args);
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_EQ(result.err, "rze: (standard output): Disk full.\n") << args[0];
    }
}

// A name from an old 8-bit system is opened and saved under exactly its bytes.
TEST_F(RzeToolTest, FileNamesThatAreNotUtf8KeepTheirBytes) {
    const std::string name = "caf\xE9 \xFF.cfg";
    const RunResult saved = Run({"save", "--preset", Path(name)});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{name, "stderr", "stdin", "stdout"}));
    EXPECT_EQ(ReadBytes(Path(name)), ReadBytes(kReferencePreset));

    const RunResult shown = Run({"show", Path(name)});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, Table(kPresetAfterOpen));

    const RunResult missing = Run({"show", Path("caf\xE9.cfg")});
    EXPECT_EQ(missing.err, "rze: " + Path("caf\xE9.cfg") + ": File not found.\n");
}

// The conversion error quotes at most 80 characters of the field.
TEST_F(RzeToolTest, LongFieldIsQuotedShort) {
    WriteBytes(Path("long.cfg"), "L1:" + std::string(60000, '7') + "x,A\r\n");
    const RunResult result = Run({"show", Path("long.cfg")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rze: " + Path("long.cfg") + ":1: '" + std::string(80, '7') +
                              "\u2026' is not a valid floating point value.\n");
}

// ---- Bounded memory ----

// The address space rze may take: the idle program (about 9.5 MB) with room to spare, and the
// 64 MB any input may add.
constexpr std::size_t kBoundedRunKib = (16 + 64) * 1024;

class RzeBoundedTest : public RzeToolTest {
protected:
    void SetUp() override {
        if (!rze::testing::kCanLimitMemory) {
            GTEST_SKIP() << "the sanitizers' own reservations defeat an address-space limit";
        }
    }
};

TEST_F(RzeBoundedTest, ImportOfMillionsOfNumbers) {
    std::string numbers;
    for (int i = 0; i < 3'000'000; ++i) {
        numbers += i % 2 == 0 ? "461.025\n" : "70 ";
    }
    const RunResult result =
        RunWith(Setting::MemoryLimit(kBoundedRunKib), {"import", Path("out.cfg")}, numbers);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Run({"show", Path("out.cfg")}).out, Table(std::vector<std::string>(27, "461.0250")));
}

TEST_F(RzeBoundedTest, ShowOfAHugeLine) {
    const int fd = ::open(Path("nul.cfg").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{256} * 1024 * 1024), 0); // NUL bytes, made sparse
    ::close(fd);
    const RunResult blank =
        RunWith(Setting::MemoryLimit(kBoundedRunKib), {"show", Path("nul.cfg")});
    EXPECT_EQ(blank.status, 0) << blank.err;
    EXPECT_EQ(blank.out, Table({}));

    WriteBytes(Path("digits.cfg"), "L1:" + std::string(96 * 1024 * 1024, '4') + ",A");
    const RunResult digits =
        RunWith(Setting::MemoryLimit(kBoundedRunKib), {"show", Path("digits.cfg")});
    EXPECT_EQ(digits.status, 1);
    EXPECT_EQ(digits.err,
              "rze: " + Path("digits.cfg") + ": Line 1 is longer than 65536 characters.\n");
}

} // namespace
