// The command table behind rze: what a command line that it does not understand is told, and
// the usage text written from the table.
#include "cli/command_table.h"
#include "cli/rze_cli.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

// Nothing runs: no file is read or written, standard output stays empty, and the one line
// says what was wrong.
TEST(RzeUsageErrors, SayWhatWasWrongInOneLine) {
    const std::vector<UsageCase> cases = {
        {{}, "missing command"},
        {{"frob"}, "unknown command 'frob'"},
        {{"frob\nx"}, "unknown command 'frob\\nx'"},
        {{"--frob"}, "unknown option '--frob'"},
        {{"show"}, "show needs FILE"},
        {{"show", "a.cfg", "b.cfg"}, "show takes only FILE, not 'b.cfg'"},
        {{"save", "a.cfg"}, "save needs IN and OUT"},
        {{"save", "-x", "b.cfg"}, "unknown option '-x'"},
        {{"save", "-", "b.cfg"}, "unknown option '-'"},
        {{"save", "--preset"}, "save --preset needs OUT"},
        {{"save", "--preset", "a.cfg", "b.cfg"}, "save --preset takes only OUT, not 'b.cfg'"},
        {{"import"}, "import needs OUT"},
        {{"diff", "a.cfg"}, "diff needs A and B"},
        {{"diff", "a.cfg", "b.cfg", "c.cfg"}, "diff takes only A and B, not 'c.cfg'"},
        {{"export", "a.cfg"}, "export needs PLAN and OUT"},
        {{"export", "a.cfg", "b.csv", "c"}, "export takes only PLAN and OUT, not 'c'"},
        {{"import-csv"}, "import-csv needs IN and OUT"},
        {{"check"}, "check needs at least one FILE"},
        {{"check", "--band", "403-473"}, "check needs at least one FILE"},
        {{"check", "--frob", "a.cfg"}, "unknown option '--frob'"},
        {{"check", "--licence"}, "--licence needs a value"},
        {{"check", "--raster", "10", "a.cfg"}, "--raster takes 6.25, 12.5 or 25 (kHz)"},
        {{"check", "--licence", "l.txt", "--channel-width", "6.25", "a.cfg"},
         "--channel-width takes 12.5 or 25 (kHz)"},
        {{"check", "--call-sign", "WQZZ123", "a.cfg"},
         "--call-sign and --channel-width need --licence"},
        {{"sheet", "a.cfg"}, "sheet needs PLAN and OUT"},
        {{"sheet", "a.cfg", "b.pdf", "c.pdf"}, "sheet takes only PLAN and OUT, not 'c.pdf'"},
        {{"sheet", "--band", "1-2-3", "a.cfg", "b.pdf"},
         "--band takes LOW-HIGH in MHz, such as 403-473"},
        {{"check", "--band", "403-461025000000", "a.cfg"},
         "--band edge 461025000000 MHz is too high (1000000000 MHz or more)"},
        {{"--help", "x"}, "--help takes no operand, not 'x'"},
        {{"--version", "x"}, "--version takes no operand, not 'x'"},
    };
    for (const UsageCase& usage : cases) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const std::string line = usage.args.empty() ? "(none)" : usage.args.front();
        EXPECT_EQ(rze::RunRze(usage.args, in, out, err), 2) << line;
        EXPECT_EQ(err.str(), "rze: " + usage.message + "\nTry 'rze --help'.\n") << line;
        EXPECT_EQ(out.str(), "") << line;
    }
}

// Each summary starts in one column, beside a short synopsis or under a long one, whose later
// lines start under its first option; both are broken between words to fit an 80-column
// console, an option kept with its value.
TEST(RzeUsageText, ListsEveryCommandInItsColumns) {
    EXPECT_EQ(rze::UsageText(), R"(Usage:
  rze show [--json] FILE   print the channel table that opening FILE gives
  rze save IN OUT          open IN and save it to OUT as the editor does
  rze save --preset OUT    save the USA Standard preset to OUT
  rze import OUT           import numbers from standard input and save them
                           to OUT
  rze check FILE...        say what the reader does with every line of
                           each FILE
  rze diff [--json] A B    list the channels that differ between the plans A
                           and B as a receiver takes them (exit 0 equal, 1
                           different, 2 trouble)
  rze export PLAN OUT      write the channels of PLAN to OUT as
                           CSV (bank,channel,frequency_mhz)
  rze import-csv IN OUT    open the CSV table IN as a plan and save it to OUT
  rze sheet [--licence LIST [--call-sign CS] [--channel-width KHZ]]
            [--band LOW-HIGH] [--raster KHZ] PLAN OUT
                           write the printed sheet of PLAN (channels, SHA-256,
                           and the findings of the check with the options of
                           check) to OUT as PDF
  rze check [--licence LIST [--call-sign CS] [--channel-width KHZ]]
            [--band LOW-HIGH] [--raster KHZ] [--json] PLAN...
                           check each PLAN against a licence list, band edges
                           (MHz) and a channel raster (kHz); --band and
                           --raster also work without --licence
  rze versions [--json] PLAN
                           list the earlier versions of PLAN that saving over
                           it kept, newest first
  rze versions --extract N PLAN OUT
                           write version N of PLAN, as the list numbers it,
                           to OUT
  rze --help               show this help
  rze --version            show the program's version
An OUT of "-" is standard output.
)");
}

// The manual page shows commands and options in bold and what the user fills in in italics;
// a hyphen is roff's minus sign, so that the text can be copied to a shell.
TEST(RzeManSynopsis, MarksUpEachForm) {
    const std::string synopsis = rze::ManSynopsis();
    for (const char* line : {
             "\\fBrze\\fR \\fBsave\\fR \\fB\\-\\-preset\\fR \\fIOUT\\fR\n",
             "\\fBrze\\fR \\fBimport\\-csv\\fR \\fIIN\\fR \\fIOUT\\fR\n",
             "\\fBrze\\fR \\fBcheck\\fR \\fIFILE\\fR...\n",
             "\\fBrze\\fR \\fBsheet\\fR [\\fB\\-\\-licence\\fR \\fILIST\\fR "
             "[\\fB\\-\\-call\\-sign\\fR "
             "\\fICS\\fR] [\\fB\\-\\-channel\\-width\\fR \\fIKHZ\\fR]] [\\fB\\-\\-band\\fR "
             "\\fILOW\\fR\\-\\fIHIGH\\fR] [\\fB\\-\\-raster\\fR \\fIKHZ\\fR] \\fIPLAN\\fR "
             "\\fIOUT\\fR\n",
         }) {
        EXPECT_NE(synopsis.find(line), std::string::npos) << line << "\nin\n" << synopsis;
    }
    // One line per form, broken apart.
    EXPECT_EQ(synopsis.find(".br\n"), synopsis.find('\n') + 1) << synopsis;
}

} // namespace
