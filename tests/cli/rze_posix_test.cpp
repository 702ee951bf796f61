// Runs the real rze program where POSIX puts things in its way: FIFOs, devices, standard output
// appended to, names that are not UTF-8, an address-space limit.
#include "cli/cli_test_data.h"
#include "common/memory_limit.h"
#include "common/run_result.h"
#include "common/shell_command.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "show_table.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::kCliData;
using rze::testing::kPresetAfterOpen;
using rze::testing::kReferencePresetOperand;
using rze::testing::ReadBytes;
using rze::testing::RunResult;
using rze::testing::ShellQuote;
using rze::testing::Table;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

class RzePosixTest : public ::testing::Test {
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
        std::string input;   // a shell redirection of standard input instead of the text

        static Setting Input(const std::string& redirection) {
            Setting setting;
            setting.input = redirection;
            return setting;
        }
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
        if (setting.input.empty()) {
            command += " <";
            command += ShellQuote(in);
        } else {
            command += ' ';
            command += setting.input;
        }
        command += setting.append ? " >>" : " >";
        command += ShellQuote(out);
        command += " 2>";
        command += ShellQuote(err);
        const int status = rze::testing::ExitStatusOf(std::system(command.c_str()));
        return {status, setting.output.empty() ? ReadBytes(out) : std::string(), ReadBytes(err)};
    }

    static std::string BuildCommand(const Setting& setting, const std::vector<std::string>& args,
                                    const std::string& locale) {
        std::string command;
        if (setting.memory_limit_kib != 0) {
            command += "ulimit -v " + std::to_string(setting.memory_limit_kib) + "; ";
        }
        command += rze::testing::LocaleCommand(RZE_BINARY, args, locale);
        return command;
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Data(const std::string& name) { return (kCliData / name).string(); }

    TempFolder dir_;
};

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
TEST_F(RzePosixTest, DashAndTheDescriptorNamesWriteToStandardOutput) {
    struct Case {
        std::vector<std::string> command; // without OUT
        std::string input;
    } const cases[] = {
        {{"save", kReferencePresetOperand}, ""},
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
TEST_F(RzePosixTest, StandardOutputAppendedToStaysAppended) {
    for (const std::string target : {"-", "/dev/stdout"}) {
        const fs::path log = dir_ / "log";
        WriteBytes(log, "earlier\n");
        const RunResult result = RunWith(Setting::Output(log, true), {"save", "--preset", target});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadBytes(log), "earlier\n" + ReadBytes(kReferencePresetOperand)) << target;
    }
}

TEST_F(RzePosixTest, FifoTargetIsWrittenNotReplaced) {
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
    EXPECT_EQ(got, ReadBytes(kReferencePresetOperand));
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"plan.cfg", "stderr", "stdin", "stdout"}));
}

TEST_F(RzePosixTest, DeviceTargetIsWrittenNotReplaced) {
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
TEST_F(RzePosixTest, WhatCannotBeOpenedGivesItsErrorAndNoTable) {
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

// A full disk is "Disk full." in every command, whether the output fails at the end or long
// before it ("check" of a large file writes more than any buffer holds).
TEST_F(RzePosixTest, OutputThatCannotBeWrittenFails) {
    const fs::path full_device = dir_ / "full";
    if (!MakeDevice(full_device, 7)) {
        GTEST_SKIP() << "no device nodes here";
    }
    std::string big;
    for (int i = 0; i < 20000; ++i) {
        big += "L1:461.025,A\r\n";
    }
    WriteBytes(Path("big.cfg"), big);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", kReferencePresetOperand},
          {"save", "--preset", "-"},
          {"save", kReferencePresetOperand, "-"},
          {"check", kReferencePresetOperand},
          {"check", Path("big.cfg")},
          {"check", Path("big.cfg"), kReferencePresetOperand},
          {"--help"}}) {
        const RunResult result = RunWith(Setting::Output(full_device), args);
        EXPECT_EQ(result.status, 1) << args[0] << " " << args[1 % args.size()];
        EXPECT_EQ(result.err, "rze: standard output: Disk full.\n")
            << args[0] << " " << args[1 % args.size()];
    }
}

// A read error of standard input is not its end: the import fails naming its input, and the
// output file keeps what it held.
TEST_F(RzePosixTest, ImportReadErrorNamesStandardInputAndLeavesTheOutput) {
    fs::create_directory(Path("folder"));
    struct Case {
        std::string redirection;
        std::string message;
    } const cases[] = {
        {"<" + ShellQuote(Path("folder")), "File access denied."}, // EISDIR, as for a file
        {"<&-", "I/O error 9."},                                   // EBADF: no standard input
    };
    for (const Case& c : cases) {
        WriteBytes(Path("plan.cfg"), "earlier plan\r\n");
        const RunResult result =
            RunWith(Setting::Input(c.redirection), {"import", Path("plan.cfg")});
        EXPECT_EQ(result.status, 1) << c.redirection;
        EXPECT_EQ(result.err, "rze: standard input: " + c.message + "\n") << c.redirection;
        EXPECT_EQ(ReadBytes(Path("plan.cfg")), "earlier plan\r\n") << c.redirection;
        EXPECT_EQ(result.out, "");
    }
}

// A name's control characters are shown as escapes, so that every message is one line and no
// name can print a line of its own.
TEST_F(RzePosixTest, ControlCharactersInNamesAreEscaped) {
    const std::string name = "a\nrze: fake\t\x1b[31m.cfg";
    const std::string shown = Path("a\\nrze: fake\\t\\x1b[31m.cfg");
    WriteBytes(Path(name), "L1:461.025,A\r\n");

    const RunResult checked = Run({"check", Path(name)});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out, shown + ":1: sets L1 to 461.0250\n" + shown +
                               ": 1 channel is set, 18 or fewer: the editor lists bank M before "
                               "bank L, as its Save writes them\n" +
                               shown + ": 1 channel set (L1)\n" + shown +
                               ": L1 would be written as M1\n");

    const std::string missing = "b\n.cfg";
    const std::string missing_shown = Path("b\\n.cfg");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", Path(missing)},
          {"save", Path(missing), Path("out.cfg")},
          {"save", "--preset", Path("no folder\n") + "/out.cfg"}}) {
        const RunResult result = Run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(
            result.err,
            "rze: " + (args[1] == "--preset" ? Path("no folder\\n") + "/out.cfg" : missing_shown) +
                ": File not found.\n");
    }
    const RunResult check_missing = Run({"check", Path(missing)});
    EXPECT_EQ(check_missing.out, missing_shown + ": error: File not found.\n" + missing_shown +
                                     ": 0 channels set, read ended by an error\n");
}

// A name from an old 8-bit system is opened and saved under exactly its bytes.
TEST_F(RzePosixTest, FileNamesThatAreNotUtf8KeepTheirBytes) {
    const std::string name = "caf\xE9 \xFF.cfg";
    const RunResult saved = Run({"save", "--preset", Path(name)});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{name, "stderr", "stdin", "stdout"}));
    EXPECT_EQ(ReadBytes(Path(name)), ReadBytes(kReferencePresetOperand));

    const RunResult shown = Run({"show", Path(name)});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, Table(kPresetAfterOpen));

    const RunResult missing = Run({"show", Path("caf\xE9.cfg")});
    EXPECT_EQ(missing.err, "rze: " + Path("caf\xE9.cfg") + ": File not found.\n");
}

// The conversion error quotes at most 80 characters of the field.
TEST_F(RzePosixTest, LongFieldIsQuotedShort) {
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

class RzeBoundedTest : public RzePosixTest {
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
