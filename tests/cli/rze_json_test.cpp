// "rze show", "check" and "diff" with --json: one document that a strict reader takes, with the
// codes and texts a script relies on, the same bytes in every locale.
#include "base/json_writer.h"
#include "cli/cli_test_data.h"
#include "cli/rze_in_process.h"
#include "common/run_result.h"
#include "common/shell_command.h"
#include "common/temp_folder.h"
#include "common/test_data.h"
#include "strict_json.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::Json;
using rze::testing::JsonReader;
using rze::testing::RunResult;
using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// A plan with a channel set twice, a comment, an empty line, a gap (L2), a fifth decimal, a
// channel without the flag, one out of range, a line naming no channel and lines run together
// by a carriage return alone.
constexpr const char* kGapPlan = "L1:461.0250,A\r\nL1:462.1250,A\r\n; note\r\n\r\n"
                                 "L3:470.00625,A\r\nM1:463.0000,U\r\nH9:900.0000,A\r\n"
                                 "L0:461.0000,A\r\nM5:464.5000,A\rM6:1,A\r\n";

// Path of the plain licence list fixture. It is passed to --licence here and in the locale test,
// and it comes back unchanged as doc["licences"][0]["file"].
const std::string kLicenceList = (rze::testing::TestData("licence") / "plain_list.txt").string();

// Each test gets its own TempFolder holding gaps.cfg with kGapPlan, so tests that add files such
// as other.cfg or bad.cfg never see one another's files.
class RzeJson : public ::testing::Test {
protected:
    // dir_ is a member, so it is constructed before this body runs and the folder already exists
    // when gaps.cfg is written.
    RzeJson() { WriteBytes(dir_ / "gaps.cfg", kGapPlan); }

    // The same string is expected back in each file's "file" field, so it must be built exactly as
    // it is passed on the command line.
    std::string Plan() const { return (dir_ / "gaps.cfg").string(); }

    // rze run in this process: its document, parsed strictly, after the exit status is checked.
    static Json Document(const std::vector<std::string>& args, int status) {
        // The exit status is checked with EXPECT rather than ASSERT, so a wrong status is still
        // reported together with the parsed document, and the error stream is shown to explain it.
        const RunResult result = RunRzeInProcess(args);
        EXPECT_EQ(result.status, status) << result.err;
        // The output must end with the closing brace and a newline, so stdout holds one document
        // and nothing is printed after it.
        EXPECT_TRUE(result.out.ends_with("}\n")) << result.out;
        return JsonReader::Parse(result.out);
    }

    TempFolder dir_;
};

TEST_F(RzeJson, CheckGivesEachLineItsVerdictAndTheNotes) {
    const Json doc = Document({"check", "--json", Plan()}, 0);
    EXPECT_EQ(doc["rze"].text, "1");
    EXPECT_EQ(doc["command"].text, "check");
    const Json& file = doc["files"][0];
    EXPECT_EQ(file["file"].text, Plan());
    // The key is absent here because the plan's path is valid UTF-8; the strings test shows
    // "file_bytes" appearing only for a name that is not.
    EXPECT_FALSE(file.Has("file_bytes"));
    struct Line {
        const char* verdict;
        const char* channel;
        const char* frequency;
    };
    // There are nine entries for the plan's nine CRLF-ended lines. "M5:464.5000,A\rM6:1,A" is one
    // line because its \r is not followed by \n, so it is read as setting M5 and M6 never appears.
    const Line expected[] = {
        {"sets", "L1", "461.0250"},
        {"sets", "L1", "462.1250"},
        {"comment", "", ""},
        {"empty", "", ""},
        {"sets", "L3", "470.00625"},
        {"not_active", "M1", ""},
        {"invalid_frequency", "H9", ""},
        {"no_channel", "", ""},
        {"sets", "M5", "464.5000"},
    };
    const Json& lines = file["lines"];
    ASSERT_EQ(lines.items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Json& line = lines[i];
        // Line numbers are 1-based and written as text, so index 0 is "1".
        EXPECT_EQ(line["line"].text, std::to_string(i + 1));
        EXPECT_EQ(line["verdict"].text, expected[i].verdict) << i;
        // A missing key counts as an empty string, so a line without a channel matches an empty
        // expectation instead of failing on lookup.
        EXPECT_EQ(line.Has("channel") ? line["channel"].text : "", expected[i].channel) << i;
        EXPECT_EQ(line.Has("frequency") ? line["frequency"].text : "", expected[i].frequency) << i;
    }
    EXPECT_EQ(lines[1]["replaces"]["line"].text, "1");
    EXPECT_EQ(lines[1]["replaces"]["frequency"].text, "461.0250");
    EXPECT_EQ(lines[1]["text"].text, "sets L1 to 462.1250, replacing 461.0250 of line 1");
    EXPECT_EQ(lines[8]["notes"][0]["code"].text, "carriage_return_alone");

    EXPECT_EQ(file["channels_set"]["count"].text, "3");
    EXPECT_EQ(file["channels_set"]["text"].text, "3 channels set (L1, L3, M5)");
    // The file was read to the end; compare bad.cfg below, where a line that cannot be read leaves
    // this false.
    EXPECT_TRUE(file["channels_set"]["read_to_end"].boolean);
    const Json& notes = file["notes"];
    // Four notes are required, but only the first two are checked in detail.
    ASSERT_EQ(notes.items.size(), 4U);
    EXPECT_EQ(notes[0]["code"].text, "banks_exchanged");
    EXPECT_EQ(notes[1]["code"].text, "would_be_written_as");
    EXPECT_EQ(notes[1]["from_first"].text, "L1");
    EXPECT_EQ(notes[1]["to_first"].text, "M2");
    EXPECT_EQ(notes[1]["text"].text, "L1 would be written as M2");
    // The fifth decimal is found without a band or a raster.
    ASSERT_EQ(file["findings"].items.size(), 1U);
    EXPECT_EQ(file["findings"][0]["code"].text, "not_writable");
}

TEST_F(RzeJson, CheckAgainstALicenceGivesFindingsWithCodes) {
    // Exit status 1 follows from the findings below. The plain check above, which has one
    // not_writable finding, still exits 0.
    const Json doc = Document({"check", "--json", "--licence", kLicenceList, "--band", "403-470",
                               "--raster", "12.5", Plan()},
                              1);
    EXPECT_EQ(doc["licences"][0]["file"].text, kLicenceList);
    const Json& file = doc["files"][0];
    // With a licence given, the per-line "lines" array is left out of the document.
    EXPECT_FALSE(file.Has("lines"));
    struct Finding {
        const char* code;
        const char* channel;
        const char* frequency;
    };
    const Finding expected[] = {
        {"not_on_licence", "L1", "462.1250"},  {"not_writable", "L3", "470.00625"},
        {"not_on_licence", "L3", "470.00625"}, {"outside_band", "L3", "470.00625"},
        {"off_raster", "L3", "470.00625"},
    };
    const Json& findings = file["findings"];
    ASSERT_EQ(findings.items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(findings[i]["code"].text, expected[i].code) << i;
        EXPECT_EQ(findings[i]["channel"].text, expected[i].channel) << i;
        EXPECT_EQ(findings[i]["frequency"].text, expected[i].frequency) << i;
    }
    // 470.00625 is rounded to four decimals, giving 470.0063, which is why it is not_writable.
    EXPECT_EQ(findings[1]["text"].text, "written as 470.0063 by the editor");
    EXPECT_EQ(file["on_licence"]["count"].text, "1");
    // "of" is the three channels set, the same count as channels_set in the plain check.
    EXPECT_EQ(file["on_licence"]["of"].text, "3");
    EXPECT_EQ(file["notes"].items.size(), 3U);
}

// A file that cannot be read is an "error" object, with the exit status of the text output; a
// licence list that cannot be read is the document's own error.
TEST_F(RzeJson, ErrorsAreInTheDocument) {
    // This path is inside the fresh folder and is never written, so reading it always fails.
    const std::string missing = (dir_ / "missing.cfg").string();
    const Json check = Document({"check", "--json", missing}, 1);
    EXPECT_EQ(check["files"][0]["error"]["code"].text, "read_error");
    EXPECT_EQ(check["files"][0]["error"]["text"].text, "File not found.");

    // A licence that cannot be read is an error on the document itself, and no file is checked at
    // all.
    const Json licence = Document({"check", "--json", "--licence", missing, Plan()}, 1);
    EXPECT_EQ(licence["error"]["code"].text, "licence_error");
    EXPECT_TRUE(licence["files"].items.empty());

    // A list of several licences: each one with every name --call-sign may choose it by.
    const auto list = dir_ / "register.csv";
    // Two licences. The second has an empty call sign, which must come back as "" rather than as a
    // missing key.
    WriteBytes(list, "Licence,Call sign,Licensee,Frequency\n"
                     "1000001,VK2ABC,Us Survey Ltd,461.025\n"
                     "2000002,,Other Co,461.075\n");
    // Status 2 here, not 1: the run stops until a licence is chosen, and again no file is checked.
    const Json several = Document({"check", "--json", "--licence", list.string(), Plan()}, 2);
    EXPECT_EQ(several["error"]["code"].text, "licence_choice_needed");
    const auto& choices = several["error"]["licences"].items;
    ASSERT_EQ(choices.size(), 2U);
    EXPECT_EQ(choices[0]["number"].text, "1000001");
    EXPECT_EQ(choices[0]["call_sign"].text, "VK2ABC");
    EXPECT_EQ(choices[0]["licensee"].text, "Us Survey Ltd");
    // "frequencies" is a count written as text: licence 1000001 has one row.
    EXPECT_EQ(choices[0]["frequencies"].text, "1");
    EXPECT_EQ(choices[1]["call_sign"].text, "");
    EXPECT_TRUE(several["files"].items.empty());

    const Json show = Document({"show", "--json", missing}, 1);
    EXPECT_EQ(show["error"]["code"].text, "read_error");
    EXPECT_TRUE(show["rows"].items.empty());

    // With one side unreadable, diff exits 2. The readable file carries no error, and
    // "differences" is omitted entirely rather than left empty.
    const Json diff = Document({"diff", "--json", Plan(), missing}, 2);
    EXPECT_FALSE(diff["files"][0].Has("error"));
    EXPECT_EQ(diff["files"][1]["error"]["code"].text, "read_error");
    EXPECT_FALSE(diff.Has("differences"));

    WriteBytes(dir_ / "bad.cfg", "L1:461.0250,A\r\nL2:abc,A\r\n");
    const Json bad = Document({"check", "--json", (dir_ / "bad.cfg").string()}, 1);
    EXPECT_EQ(bad["files"][0]["error"]["line"].text, "2");
    EXPECT_EQ(bad["files"][0]["lines"][1]["verdict"].text, "error");
    EXPECT_FALSE(bad["files"][0]["channels_set"]["read_to_end"].boolean);
}

TEST_F(RzeJson, ShowAndDiffGiveValuesAsWritten) {
    const Json show = Document({"show", "--json", Plan()}, 0);
    EXPECT_EQ(show["rows"].items.size(), 27U);
    const Json& channels = show["channels"];
    ASSERT_EQ(channels.items.size(), 3U);
    // The channels are L1, L3 and M5, in plan order; L3 keeps its five decimals as written.
    EXPECT_EQ(channels[1]["channel"].text, "L3");
    EXPECT_EQ(channels[1]["frequency"].text, "470.00625");

    // Against the plan, L3 differs only in how it is written, M5 exists only in the plan and H1
    // only here. This gives three differences, with a null "after" for M5 and a null "before" for
    // H1.
    WriteBytes(dir_ / "other.cfg", "L1:462.1250,A\r\nL3:470.0063,A\r\nH1:463.0000,A\r\n");
    const Json diff = Document({"diff", "--json", Plan(), (dir_ / "other.cfg").string()}, 1);
    EXPECT_FALSE(diff["equal"].boolean);
    const Json& differences = diff["differences"];
    ASSERT_EQ(differences.items.size(), 3U);
    EXPECT_EQ(differences[0]["channel"].text, "L3");
    EXPECT_EQ(differences[0]["before"].text, "470.00625");
    // Each value as its file holds it.
    EXPECT_EQ(differences[0]["after"].text, "470.0063");
    EXPECT_EQ(differences[1]["channel"].text, "M5");
    EXPECT_EQ(differences[1]["after"].type, Json::Type::kNull);
    EXPECT_EQ(differences[2]["before"].type, Json::Type::kNull);

    // A file compared with itself gives equal true and status 0; differing files give 1.
    const Json same = Document({"diff", "--json", Plan(), Plan()}, 0);
    EXPECT_TRUE(same["equal"].boolean);
}

// Names and texts with quotes, backslashes, control characters and bytes that are not UTF-8
// still give a valid document; such a name keeps its bytes in "file_bytes".
TEST(RzeJsonStrings, EveryTextGivesValidJson) {
    EXPECT_EQ(rze::JsonString("a\"b\\c\n\t\x01\x7f"), R"("a\"b\\c\n\t\u0001\u007f")");
    // Valid UTF-8 such as é is copied as it is, while U+2028 is escaped.
    EXPECT_EQ(rze::JsonString("caf\xc3\xa9 \xe2\x80\xa8"), "\"caf\xc3\xa9 \\u2028\"");
    // Each byte that does not start or complete a valid sequence becomes one U+FFFD: \xff, and the
    // truncated \xc3.
    EXPECT_EQ(rze::JsonString("a\xff\xc3"), R"("a\ufffd\ufffd")");
    EXPECT_EQ(rze::JsonString("\xed\xa0\x80"), R"("\ufffd\ufffd\ufffd")"); // a surrogate
    EXPECT_EQ(rze::JsonString("\xc0\xaf"), R"("\ufffd\ufffd")");           // overlong

    // The name holds an invalid byte, a quote and a newline. No such file exists, so check exits 1
    // but must still write a parseable document.
    const std::string name = "no\xff\"such\n.cfg";
    const RunResult result = RunRzeInProcess({"check", "--json", name});
    EXPECT_EQ(result.status, 1);
    const Json doc = JsonReader::Parse(result.out);
    // The \xff becomes U+FFFD (bytes ef bf bd), while "file_bytes" keeps the original bytes as
    // hex.
    EXPECT_EQ(doc["files"][0]["file"].text, "no\xef\xbf\xbd\"such\n.cfg");
    EXPECT_EQ(doc["files"][0]["file_bytes"].text, rze::HexBytes(name));
    // HexBytes writes two lower-case hex digits per byte.
    EXPECT_EQ(rze::HexBytes("\xff\x01"), "ff01");
}

TEST(RzeJsonOptions, SheetTakesNoJsonAndUsageErrorsStay) {
    // --json is refused for sheet, and missing file arguments remain usage errors with status 2,
    // even under --json.
    EXPECT_EQ(RunRzeInProcess({"sheet", "--json", "a.cfg", "b.pdf"}).status, 2);
    EXPECT_EQ(RunRzeInProcess({"show", "--json"}).status, 2);
    EXPECT_EQ(RunRzeInProcess({"diff", "--json", "a.cfg"}).status, 2);
}

#ifndef _WIN32
// The real program under each locale: the same bytes, whatever the number format.
TEST_F(RzeJson, SameBytesInEveryLocale) {
    // This other.cfg has only two lines, so the diff differs from the one in
    // ShowAndDiffGiveValuesAsWritten.
    WriteBytes(dir_ / "other.cfg", "L1:462.1250,A\r\nL3:470.0063,A\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"check", "--json", Plan()},
        {"check", "--json", "--licence", kLicenceList, "--raster", "6.25", "--band", "403-470",
         Plan()},
        {"show", "--json", Plan()},
        {"diff", "--json", Plan(), (dir_ / "other.cfg").string()},
    };
    for (const auto& args : commands) {
        std::string first;
        // The output under the first locale becomes the reference that each later locale's output
        // must match byte for byte.
        for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            // The built binary is run through a shell with stderr discarded, so only the document
            // on stdout is parsed and compared.
            const std::string out = rze::testing::CommandOutput(
                rze::testing::LocaleCommand(RZE_BINARY, args, locale) + " 2>/dev/null");
            EXPECT_NO_THROW(JsonReader::Parse(out)) << args[0] << ' ' << locale;
            if (first.empty()) {
                first = out;
            }
            EXPECT_EQ(out, first) << args[0] << ' ' << locale;
        }
        // Every one of the four commands reports L3's 470.00625, so this checks that the decimal
        // point survives German and French number formats.
        EXPECT_NE(first.find("470.00625"), std::string::npos) << first;
    }
}
#endif

} // namespace
