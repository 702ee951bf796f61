// The built rze in each of its languages, as the desktop chooses them: the texts translated, the
// exit statuses and the JSON for scripts the same as in English.
#include "cli/cli_test_data.h"
#include "common/run_result.h"
#include "common/shell_command.h"
#include "common/temp_folder.h"
#include "common/test_data.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using rze::testing::ReadBytes;
using rze::testing::RunResult;
using rze::testing::ShellQuote;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// A plan with a channel set twice, a fifth decimal, a channel without the flag, one out of range
// and a line naming no channel: each says something.
constexpr const char* kPlanSayingMuch = "L1:461.0250,A\r\nL1:462.1250,A\r\nL3:470.00625,A\r\n"
                                        "M1:463.0000,U\r\nH9:900.0000,A\r\nL0:461.0000,A\r\n";

class RzeLanguages : public ::testing::TestWithParam<const char*> {
protected:
    RzeLanguages() { WriteBytes(dir_.path() / "gaps.cfg", kPlanSayingMuch); }

    // rze with the language variables as a desktop sets them (`environment`, e.g.
    // "LANG=de_DE.UTF-8"), every other one cleared.
    RunResult Run(const std::string& environment, const std::vector<std::string>& args) {
        const auto out = dir_.path() / "stdout";
        const auto err = dir_.path() / "stderr";
        std::string command =
            "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + environment + " " + RZE_BINARY;
        for (const std::string& arg : args) {
            command += ' ';
            command += ShellQuote(arg);
        }
        command += " </dev/null >" + ShellQuote(out) + " 2>" + ShellQuote(err);
        const int status = rze::testing::ExitStatusOf(std::system(command.c_str()));
        return {status, ReadBytes(out), ReadBytes(err)};
    }
    std::string Plan() const { return (dir_.path() / "gaps.cfg").string(); }

    TempFolder dir_;
};

TEST_P(RzeLanguages, SpeakTheLanguageWithTheSameStatusesAndJson) {
    const std::string language = std::string("LANG=") + GetParam();
    const std::string licence = (rze::testing::TestData("licence") / "plain_list.txt").string();
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"check", Plan()},
        {"check", "--licence", licence, "--raster", "12.5", Plan()},
        {"check", (dir_.path() / "missing.cfg").string()},
        {"frobnicate"},
    };
    for (const auto& args : commands) {
        const RunResult english = Run("LANG=C", args);
        const RunResult translated = Run(language, args);
        EXPECT_EQ(translated.status, english.status) << args.front();
        EXPECT_NE(translated.out + translated.err, english.out + english.err)
            << args.front() << ": the same text as in English";
        // LANGUAGE=en keeps the English, whatever the locale.
        const RunResult chosen = Run(language + " LANGUAGE=en", args);
        EXPECT_EQ(chosen.out + chosen.err, english.out + english.err) << args.front();
    }
    // JSON for scripts: the same bytes in every language.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"check", "--json", "--licence", licence, "--raster", "12.5", Plan()},
             {"show", "--json", Plan()}}) {
        const RunResult english = Run("LANG=C", args);
        const RunResult translated = Run(language, args);
        EXPECT_EQ(translated.status, english.status);
        EXPECT_EQ(translated.out, english.out) << args.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, RzeLanguages,
                         ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8",
                                           "pt_BR.UTF-8"));

} // namespace
