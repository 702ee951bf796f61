// What the reader passes over, rounds or stops at is said by "rze check" and "rze save" alike,
// each line by its number; "show" and "diff" give what the file holds.
#include "cli/rze_in_process.h"
#include "cli/strict_json.h"
#include "common/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

class RzePassedLines : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string file = (dir_ / name).string();
        WriteBytes(file, bytes);
        return file;
    }
    std::string Out() const { return (dir_ / "out.cfg").string(); }

    TempFolder dir_;
};

// Each case: the plan, what "check" says of it beside the line verdicts, and what "save" says
// before it writes.
TEST_F(RzePassedLines, CheckAndSaveNameTheSameLines) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> check; // ":LINE: ..." or ": ..." after the file
        std::vector<std::string> save;  // after "rze: FILE: "
    } const cases[] = {
        {"lone carriage returns in two places",
         "M1:461.0250,A\rM2:462.0000,A\r\nM3:463.0000,A\r\nM4:464.0000,A\rM5:465.0000,A\r\n",
         {":1: lines that end in a carriage return alone run together here and are read as this "
          "one line",
          ":3: lines that end in a carriage return alone run together here and are read as this "
          "one line"},
         {"M3 463.0000 will be written as M2.", "M4 464.0000 will be written as M3.",
          "Line 1 of the file holds lines that end in a carriage return alone: they were read as "
          "one line, and only its first channel was set.",
          "Line 3 of the file holds lines that end in a carriage return alone: they were read as "
          "one line, and only its first channel was set."}},
        {"bank letters read as others",
         "M1:461.0250,A\r\nM0:462.5500,A\r\nm4:463.0000,A\r\n",
         {":2: the line does not name its channel as L1 to H9 do: it is read as L9",
          ":3: the line does not name its channel as L1 to H9 do: it is read as L4"},
         {"L4 463.0000 will be written as M2.", "L9 462.5500 will be written as M3.",
          "line 2 \"M0:462.5500,A\" is read as L9: Save does not write its name again",
          "line 3 \"m4:463.0000,A\" is read as L4: Save does not write its name again"}},
        {"a fifth decimal",
         "M1:470.00625,A\r\n",
         {": M1 470.00625: written as 470.0063 by the editor"},
         {"M1 470.00625 will be written as 470.0063: the frequency list file keeps four "
          "decimals."}},
        {"Save's own lines for unused channels",
         "M1:461.0250,A\r\nM2:461.0000,U\r\nM3:461.0000,U\r\n",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Write("plan.cfg", c.bytes);
        const auto check = RunRzeInProcess({"check", file});
        EXPECT_EQ(check.status, 0) << check.err;
        for (const std::string& said : c.check) {
            EXPECT_NE(check.out.find(file + said + "\n"), std::string::npos) << check.out;
        }
        EXPECT_EQ(check.out.find(" not set: the channel flag"), std::string::npos) << check.out;
        const auto save = RunRzeInProcess({"save", file, Out()});
        EXPECT_EQ(save.status, 0) << save.err;
        std::string said;
        for (const std::string& note : c.save) {
            said += "rze: " + file + ": " + note + "\n";
        }
        EXPECT_EQ(save.err, said);
    }
}

// Every file of "check --json" has its notes, the second as the first; "show --json" labels the
// rows as the table names them.
TEST_F(RzePassedLines, JsonGivesEachFileItsNotesAndRowsTheirNames) {
    const std::string first = Write("first.cfg", "L1:461.0250,A\r\n");
    const std::string second =
        Write("second.cfg", "L2:462.0000,A\r\nM0:462.5500,A\r\nM5:461.0000,U\r\n");
    const auto check = RunRzeInProcess({"check", "--json", first, second});
    ASSERT_EQ(check.status, 0) << check.err;
    const rze::testing::Json doc = rze::testing::JsonReader::Parse(check.out);
    ASSERT_EQ(doc["files"].items.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& notes = doc["files"][i]["notes"];
        ASSERT_GE(notes.items.size(), 2U);
        EXPECT_EQ(notes[1]["text"].text,
                  i == 0 ? "L1 would be written as M1" : "L2 would be written as M1");
    }
    // The line read as another channel has its note; Save's own unused-channel line no object.
    const auto& lines = doc["files"][1]["lines"];
    ASSERT_EQ(lines.items.size(), 2U);
    EXPECT_EQ(lines[1]["channel"].text, "L9");
    ASSERT_EQ(lines[1]["notes"].items.size(), 1U);
    EXPECT_EQ(lines[1]["notes"][0]["code"].text, "name_read_as_another");
    EXPECT_EQ(lines[1]["notes"][0]["text"].text,
              "the line does not name its channel as L1 to H9 do: it is read as L9");

    const auto show = RunRzeInProcess({"show", "--json", first});
    ASSERT_EQ(show.status, 0) << show.err;
    const rze::testing::Json table = rze::testing::JsonReader::Parse(show.out);
    EXPECT_EQ(table["rows"][0]["label"].text, "CH 01");
    EXPECT_EQ(table["rows"][26]["label"].text, "CH 27");
}

} // namespace
