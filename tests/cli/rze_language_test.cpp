// rze in another language: its own texts come from the catalogue, filled in and wrapped as the
// English are, while the JSON for scripts and the manual page's synopsis stay as they are.
#include "base/phrase.h"
#include "base/unicode.h"
#include "cli/command_table.h"
#include "cli/rze_in_process.h"
#include "cli/said.h"
#include "common/console_width.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "strict_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rze::testing {
namespace {

using ::testing::IsEmpty;

// A text of rze's own as the pseudo-language gives it: marked and a third longer, in words of
// characters that take two bytes each.
std::string Pseudo(std::string_view english) {
    std::string text = "«" + std::string(english);
    for (std::size_t i = 0; i < english.size() / 9; ++i) {
        text += " éé";
    }
    return text + "»";
}

// `text` with each "%1", "%2", ... replaced by the value, and "%n" by the count.
std::string Filled(std::string text, const std::vector<std::string>& values, int count = -1) {
    if (const std::size_t n = text.find("%n"); count >= 0 && n != std::string::npos) {
        text.replace(n, 2, std::to_string(count));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "%" + std::to_string(i + 1);
        text.replace(text.find(placeholder), placeholder.size(), values[i]);
    }
    return text;
}

// The pseudo-language for the texts of rze itself (what the libraries below it say stays as
// they say it), and a given translation where the test sets one.
class PseudoCatalogue : public Catalogue {
public:
    std::u16string Find(const char* context, const char* source, const char*, int) const override {
        if (const auto given = given_.find(source); given != given_.end()) {
            return FromUtf8(given->second);
        }
        const std::string_view name(context);
        return name.starts_with("Rze") ? FromUtf8(Pseudo(source)) : std::u16string();
    }
    std::map<std::string, std::string> given_;
};

class RzeLanguage : public ::testing::Test {
protected:
    RzeLanguage() { UseCatalogue(&catalogue_); }
    ~RzeLanguage() override { UseCatalogue(nullptr); }
    PseudoCatalogue catalogue_;
};

// The values go where the language puts them, byte for byte (a name that is not UTF-8 keeps
// its bytes), and once: a value that holds a placeholder is not filled again. A script is
// told the English whatever the language.
TEST_F(RzeLanguage, SayUtf8FillsTheTranslationAndScriptsGetEnglish) {
    catalogue_.given_["%1 takes only %2, not '%3'"] = "'%3' nein: %1 nur %2";
    catalogue_.given_["%n files of %1"] = "%1: %n Dateien";
    const Phrase takes = RZE_PHRASE("RzeTest", "%1 takes only %2, not '%3'");
    EXPECT_EQ(SayUtf8(takes, {"save", "OUT", "b\xff.cfg"}), "'b\xff.cfg' nein: save nur OUT");
    EXPECT_EQ(SayUtf8(takes, {"%2", "%3", "%1"}), "'%1' nein: %2 nur %3");
    EXPECT_EQ(SayUtf8(takes, {"save", "OUT", "b\xff.cfg"}, Speech::kScript),
              "save takes only OUT, not 'b\xff.cfg'");
    const CountedPhrase files = RZE_COUNTED("RzeTest", "%n files of %1", "%n file of %1");
    EXPECT_EQ(SayUtf8(files, 3, {"a\xfe"}), "a\xfe: 3 Dateien");
    EXPECT_EQ(SayUtf8(files, 1, {"a"}, Speech::kScript), "1 file of a");
}

// Each summary and the last line are wrapped to the console as the English are; the synopsis
// keeps the names of the commands and options, and the manual page's synopsis is unchanged.
TEST_F(RzeLanguage, HelpIsTranslatedAndFitsAnEightyColumnConsole) {
    const std::string help = UsageText();
    EXPECT_THAT(LinesTooWide(help), IsEmpty()) << help;
    EXPECT_TRUE(help.starts_with(Pseudo("Usage:") + "\n  rze show [--json] FILE")) << help;
    EXPECT_NE(help.find("«print the channel table"), std::string::npos) << help;
    EXPECT_NE(help.find("\n  rze check [--licence LIST [--call-sign CS]"), std::string::npos);
    EXPECT_NE(help.find("«An OUT of"), std::string::npos) << help;
    const std::string synopsis = ManSynopsis();
    UseCatalogue(nullptr);
    EXPECT_EQ(synopsis, ManSynopsis());
    EXPECT_NE(UsageText(), help);
}

TEST_F(RzeLanguage, UsageErrorsAreTranslatedWithTheirExitStatus) {
    const RunResult unknown = RunRzeInProcess({"frob"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "rze: " + Filled(Pseudo("unknown command '%1'"), {"frob"}) + "\n" +
                               Pseudo("Try 'rze --help'.") + "\n");
    const RunResult too_few = RunRzeInProcess({"diff", "a.cfg"});
    EXPECT_EQ(too_few.status, 2);
    EXPECT_TRUE(too_few.err.starts_with(
        "rze: " + Filled(Pseudo("%1 needs %2"), {"diff", Filled(Pseudo("%1 and %2"), {"A", "B"})}) +
        "\n"))
        << too_few.err;
}

// check's lines are said in the language; its JSON document has the same English texts as
// without a catalogue.
TEST_F(RzeLanguage, CheckSpeaksTheLanguageAndItsJsonStaysEnglish) {
    TempFolder dir;
    const std::string plan = (dir / "plan.cfg").string();
    WriteBytes(plan, "L1:461.0250,A\r\nL1:462.1250,A\r\nM5:464.5000,A\rM6:1,A\r\n");

    const RunResult lines = RunRzeInProcess({"check", plan});
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_NE(lines.out.find(plan + ":2: " +
                             Filled(Pseudo("sets %1 to %2, replacing %3 of line %4"),
                                    {"L1", "462.1250", "461.0250", "1"}) +
                             "\n"),
              std::string::npos)
        << lines.out;
    EXPECT_NE(lines.out.find(plan + ": " + Filled(Pseudo("%n channels set (%1)"), {"L1, M5"}, 2)),
              std::string::npos)
        << lines.out;

    const RunResult json = RunRzeInProcess({"check", "--json", plan});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.find("«"), std::string::npos) << json.out;
    const Json doc = JsonReader::Parse(json.out);
    const Json& file = doc["files"][0];
    EXPECT_EQ(file["lines"][1]["text"].text, "sets L1 to 462.1250, replacing 461.0250 of line 1");
    EXPECT_EQ(file["lines"][2]["notes"][0]["text"].text,
              "lines that end in a carriage return alone run together here and are read as "
              "this one line");
    EXPECT_EQ(file["channels_set"]["text"].text, "2 channels set (L1, M5)");
    EXPECT_EQ(file["notes"][0]["text"].text,
              "2 channels are set, 18 or fewer: the editor lists bank M before bank L, as its "
              "Save writes them");
}

} // namespace
} // namespace rze::testing
