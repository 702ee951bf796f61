// "rze import" where "." is the decimal separator: a comma between two digits still splits the
// number, so standard error says how each such text was read, on which line, and how to write
// one frequency, and nothing is written: exit 1, the output as it was.
#include "base/number_separators.h"
#include "cli/rze_cli.h"
#include "common/locale_fixture.h"
#include "common/run_result.h"
#include "common/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::ReadBytes;
using rze::testing::RunResult;
using rze::testing::TempFolder;

class RzeImportNotes : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = rze::CurrentNumberSeparators();
        rze::SetNumberSeparators(rze::testing::kDot);
    }
    void TearDown() override { rze::SetNumberSeparators(saved_); }

    RunResult Import(const std::string& input) {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = rze::RunRze({"import", out_.string()}, in, out, err);
        return {status, out.str(), err.str()};
    }

    // The lines of the plan written, L1 to H9: the given channels of bank M set ("A"), every
    // other line the unused channel's.
    static std::string Plan(const std::vector<std::string>& bank_m) {
        std::string plan;
        for (const char bank : {'L', 'M', 'H'}) {
            for (std::size_t i = 1; i <= 9; ++i) {
                const bool set = bank == 'M' && i <= bank_m.size();
                plan += std::string(1, bank) + std::to_string(i) + ":" +
                        (set ? bank_m[i - 1] + ",A" : std::string("461.0000,U")) + "\r\n";
            }
        }
        return plan;
    }

    TempFolder folder_;
    const fs::path out_ = folder_ / "x.cfg";

private:
    rze::NumberSeparators saved_;
};

TEST_F(RzeImportNotes, NamesEachTextACommaSplitAndWritesNothing) {
    const std::string plan = Plan({"461.0250"});
    rze::testing::WriteBytes(out_, plan);
    const RunResult result = Import("462,550\n461,025\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    const std::string in = "rze: standard input: ";
    EXPECT_EQ(result.err,
              "rze: standard input:1: "
              "\"462,550\" was read as 2 numbers, 462 and 550, because \",\" separates "
              "numbers here: write one frequency as 462.550\n" +
                  in + "left out number 4 \"025\": outside 100 to 1000 MHz, the import's range\n" +
                  "rze: standard input:2: "
                  "\"461,025\" was read as 2 numbers, 461 and 25 (left out: outside 100 to 1000 "
                  "MHz, the import's range), because \",\" separates numbers here: write one "
                  "frequency as 461.025\n" +
                  in + "2 texts were split at a comma between digits; nothing written, " +
                  out_.string() + " left as it was.\n");
    EXPECT_EQ(ReadBytes(out_), plan);
}

// The line a split text begins on, whatever ends the lines before it; no file is made.
TEST_F(RzeImportNotes, NamesTheLineOfTheSplitText) {
    struct Case {
        const char* input;
        const char* line;
    };
    const Case cases[] = {
        {"461.5\n462,5\n", ":2: "}, {"461.5\r\n\r\n462,5", ":3: "}, {"461.5\r462.5\r462,5", ":3: "},
        {"461.5 462,5", ":1: "},    {"461.5,\n\n  462,5", ":3: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const RunResult result = Import(c.input);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(std::string("rze: standard input") + c.line + "\"462,5\" was"),
                  std::string::npos)
            << result.err;
        EXPECT_FALSE(fs::exists(out_));
    }
}

// A NUL ends the text: what stands after it is named by the NUL's line and nothing is written;
// a NUL followed by nothing but blanks ends the text as its end would.
TEST_F(RzeImportNotes, TextAfterANulIsNotLostWithoutAWord) {
    using namespace std::string_literals;
    struct Case {
        std::string input;
        int status;
        const char* said; // the start of the note; empty for none
    };
    const Case cases[] = {
        {"461.5\n462.5\0\n463.5\n"s, 1, "rze: standard input:2: a NUL byte ends the text here"},
        {"461.5\0 462.5"s, 1, "rze: standard input:1: a NUL byte ends the text here"},
        {"461.5\r\n462.5\0\r\n \0\t"s, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        fs::remove(out_);
        const RunResult result = Import(c.input);
        EXPECT_EQ(result.status, c.status) << result.err;
        if (*c.said != '\0') {
            EXPECT_EQ(result.err.rfind(c.said, 0), 0u) << result.err;
            EXPECT_NE(result.err.find("nothing written, " + out_.string() + " left as it was."),
                      std::string::npos)
                << result.err;
        } else {
            EXPECT_EQ(result.err.find("NUL"), std::string::npos) << result.err;
        }
        EXPECT_EQ(fs::exists(out_), c.status == 0);
    }
}

// Written with "." the same numbers are read whole and need no word.
TEST_F(RzeImportNotes, FrequenciesWrittenWithTheDecimalSeparatorNeedNoNote) {
    const RunResult result = Import("462.550\n461.025\n461.1,461.2\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadBytes(out_), Plan({"462.5500", "461.0250", "461.1000", "461.2000"}));
}

// Past the first twenty, split texts are counted, as the numbers left out are.
TEST_F(RzeImportNotes, CountsTheSplitTextsNotNamed) {
    std::string input;
    for (int i = 0; i < 22; ++i) {
        input += "470,5 ";
    }
    const RunResult result = Import(input);
    EXPECT_EQ(result.status, 1);
    const std::string note =
        "rze: standard input:1: \"470,5\" was read as 2 numbers, 470 and 5 "
        "(left out: outside 100 to 1000 MHz, the import's range), because \",\" separates "
        "numbers here: write one frequency as 470.5\n";
    const std::string last_lines =
        note +
        "rze: standard input: left out 2 more numbers\n"
        "rze: standard input: 2 more texts with a comma between digits were read as "
        "several numbers\n"
        "rze: standard input: 22 texts were split at a comma between digits; nothing "
        "written, " +
        out_.string() + " left as it was.\n";
    ASSERT_GE(result.err.size(), last_lines.size());
    EXPECT_EQ(result.err.substr(result.err.size() - last_lines.size()), last_lines);
    std::size_t notes = 0;
    for (std::size_t at = result.err.find(note); at != std::string::npos;
         at = result.err.find(note, at + 1)) {
        ++notes;
    }
    EXPECT_EQ(notes, 20u);
}

} // namespace
