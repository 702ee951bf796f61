// "rze import-csv" of a radio program's memory table: the memories in Location order are written
// as channels from L1 on, and standard error names the unit taken, the columns not read and each
// memory left out, at its line.
#include "cli/cli_test_data.h"
#include "cli/rze_in_process.h"
#include "common/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using rze::testing::ReadBytes;
using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::TestData;
using rze::testing::WriteBytes;

// The plan file's 27 lines for channels L1 to L5 set, every other line the unused channel's.
std::string PlanOfFive(const std::string& l1_to_l5) {
    std::string plan = l1_to_l5;
    for (int i = 6; i <= 9; ++i) {
        plan += "L" + std::to_string(i) + ":461.0000,U\r\n";
    }
    for (const char bank : {'M', 'H'}) {
        for (int i = 1; i <= 9; ++i) {
            plan += std::string(1, bank) + std::to_string(i) + ":461.0000,U\r\n";
        }
    }
    return plan;
}

TEST(RzeMemoryTable, WritesTheMemoriesAsChannelsAndNamesWhatItLeftOut) {
    TempFolder folder;
    const std::string in = TestData("exchange/radio_memories.csv").string();
    const std::string out = (folder / "plan.cfg").string();
    const auto result = RunRzeInProcess({"import-csv", in, out});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "rze: " + in +
                  ": The column \"Frequency\" names no unit: read as MHz, as every value lies "
                  "from 100 to 800 MHz\n"
                  "rze: " +
                  in +
                  ": The columns \"Name\", \"Duplex\", \"Offset\", \"Tone\", \"rToneFreq\", "
                  "\"cToneFreq\", \"DtcsCode\", \"DtcsPolarity\", \"Mode\", \"TStep\", \"Skip\", "
                  "\"Comment\" are not read: a channel holds a frequency alone\n"
                  "rze: " +
                  in + ":6: Memory 4 (\"Spare\") left out: it has no frequency\n");
    EXPECT_EQ(ReadBytes(out).substr(ReadBytes(out).find("L1:")),
              PlanOfFive("L1:461.0250,A\r\nL2:461.0500,A\r\nL3:464.5000,A\r\n"
                         "L4:462.3750,A\r\nL5:451.8000,A\r\n"));
}

// A value outside the channels' range in a column without a unit ends the import at its line,
// and so does a memory table without any frequency, leaving the output as it was.
TEST(RzeMemoryTable, RefusesAnUnsureUnitAndWritesNothingForNothing) {
    TempFolder folder;
    const fs::path in = folder / "memories.csv";
    const fs::path out = folder / "plan.cfg";
    struct Case {
        const char* table;
        std::string err;
    };
    const Case cases[] = {
        {"Location,Name,Frequency\r\n0,Gate,461.025\r\n1,Club,145.5\r\n2,Ten,29.6\r\n",
         ":4: The frequency column \"Frequency\" names no unit, and 29.6000 MHz is outside 100 "
         "to 800 MHz, a channel's range: name its unit in the header (Hz, kHz or MHz)\n"},
        {"Location,Frequency\r\n1,\r\n",
         ":2: Memory 1 left out: it has no frequency\nrze: " + in.string() +
             ": no channel to write; " + out.string() + " left as it was.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        WriteBytes(in, c.table);
        WriteBytes(out, "previous plan\r\n");
        const auto result = RunRzeInProcess({"import-csv", in.string(), out.string()});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "rze: " + in.string() + c.err);
        EXPECT_EQ(ReadBytes(out), "previous plan\r\n");
    }
}

} // namespace
