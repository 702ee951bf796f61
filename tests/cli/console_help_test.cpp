// rze in a console as a Windows user meets it: "/?" asks for the help, and the help and the
// usage errors fit a console of 80 columns, broken between words.
#include "cli/command_table.h"
#include "cli/rze_in_process.h"
#include "cli/word_wrap.h"
#include "common/console_width.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

using ::testing::IsEmpty;

TEST(RzeWindowsHelp, SlashQuestionMarkAloneIsTheHelp) {
    const RunResult help = RunRzeInProcess({"--help"});
    const RunResult slash = RunRzeInProcess({"/?"});
    EXPECT_EQ(slash.status, help.status);
    EXPECT_EQ(slash.out, help.out);
    EXPECT_EQ(slash.err, help.err);
    EXPECT_EQ(help.status, 0);
}

// Only the first argument alone is the help: after a command it is a file's name as any other.
TEST(RzeWindowsHelp, SlashQuestionMarkElsewhereIsNotTheHelp) {
    const RunResult before_more = RunRzeInProcess({"/?", "a.cfg"});
    EXPECT_EQ(before_more.status, 2);
    EXPECT_EQ(before_more.err, "rze: unknown command '/?'\nTry 'rze --help'.\n");

    const RunResult as_file = RunRzeInProcess({"show", "/?"});
    EXPECT_EQ(as_file.status, 1);
    EXPECT_EQ(as_file.out, "");
    EXPECT_TRUE(as_file.err.starts_with("rze: /?")) << as_file.err;
}

TEST(RzeConsoleWidth, HelpFitsAnEightyColumnConsole) {
    for (const char* option : {"--help", "/?"}) {
        const RunResult help = RunRzeInProcess({option});
        EXPECT_THAT(LinesTooWide(help.out), IsEmpty()) << option << ":\n" << help.out;
    }
}

// Every command without its operands and with one too many: the lines name the command and its
// operands, which the table gives.
TEST(RzeConsoleWidth, UsageErrorsFitAnEightyColumnConsole) {
    for (const Command& command : Commands()) {
        std::vector<std::string> args = {std::string(command.name)};
        if (!command.parses_options && !command.options.empty()) {
            args.emplace_back(command.options);
        }
        std::vector<std::vector<std::string>> lines = {args};
        for (int i = 0; i < 6; ++i) {
            args.emplace_back("x");
        }
        lines.push_back(args);
        for (const std::vector<std::string>& line : lines) {
            const RunResult result = RunRzeInProcess(line);
            EXPECT_THAT(LinesTooWide(result.err), IsEmpty()) << result.err;
        }
    }
}

struct WrapCase {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
};

TEST(WordWrap, BreaksBetweenWordsKeepingOptionsWithTheirValues) {
    const std::vector<WrapCase> cases = {
        {"", 10, {}},
        {"fits as it is", 13, {"fits as it is"}},
        // A line break of the text is a space like any other.
        {"one two\nthree four", 20, {"one two three four"}},
        {"aaa bbb ccc ddd eee", 11, {"aaa bbb ccc", "ddd eee"}},
        // A last word alone takes the one before it along.
        {"aaa bbb ccc ddd", 11, {"aaa bbb", "ccc ddd"}},
        {"aaa bbb", 5, {"aaa", "bbb"}},
        // Brackets stay whole where they fit; nested ones count with the outer.
        {"[--band LOW-HIGH] [--raster KHZ] PLAN OUT",
         20,
         {"[--band LOW-HIGH]", "[--raster KHZ]", "PLAN OUT"}},
        {"[-a [-b B]] [-c C]", 12, {"[-a [-b B]]", "[-c C]"}},
        // Longer than a line, brackets are broken as words are.
        {"[--licence LIST [--call-sign CS]]", 16, {"[--licence LIST", "[--call-sign", "CS]]"}},
        // A word longer than a line is never cut.
        {"see bank,channel,frequency_mhz here", 12, {"see", "bank,channel,frequency_mhz", "here"}},
        // Characters count, not bytes: "für" takes three columns.
        {"für grün über", 8, {"für grün", "über"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << c.text << " in " << c.width;
    }
}

} // namespace
} // namespace rze::testing
