// Files whose channels stand where the editor's Save would not put them: "rze check" names each
// channel as the file names it and says where a save would move it, and a CSV table of such a
// file comes back as the same file.
#include "cli/rze_in_process.h"
#include "common/gap_plans.h"
#include "common/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::GapPlan;
using rze::testing::GapPlans;
using rze::testing::PlanFileText;
using rze::testing::ReadBytes;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

using Result = rze::testing::RunResult;
using rze::testing::RunRzeInProcess;

// The channels each plan's save moves, "FROM TO" (worked out by hand: Open closes up the gaps,
// Save writes up to 18 channels from M1 on, more from L1 on).
// The runs of channels each plan's check says a Save would rename.
const std::map<std::string, std::vector<std::string>> kMoves = {
    {"OnlyBankM", {"M4 would be written as M3"}},
    {"LowBanksAndH1", {"L1-L3 would be written as M3-M5", "H1 would be written as M6"}},
    {"L3AndL4Unused",
     {"L5-L9 would be written as L3-L7", "M1-M2 would be written as L8-L9",
      "M3-M9 would be written as M1-M7", "H1-H2 would be written as M8-M9",
      "H3-H4 would be written as H1-H2"}},
    {"AllChannels", {}},
};

// The channels each plan's check reports set, as the file names them.
const std::map<std::string, std::string> kRowsSet = {
    {"OnlyBankM", "3 channels set (M1-M2, M4)"},
    {"LowBanksAndH1", "6 channels set (L1-L3, M1-M2, H1)"},
    {"L3AndL4Unused", "20 channels set (L1-L2, L5-L9, M1-M9, H1-H4)"},
    {"AllChannels", "27 channels set (L1-L9, M1-M9, H1-H9)"},
};

std::string MoveLines(const std::string& file, const GapPlan& plan) {
    std::string lines;
    for (const auto& move : kMoves.at(plan.label)) {
        lines += file + ": " + move + "\n";
    }
    return lines;
}

class RzeGapPlans : public ::testing::Test {
protected:
    std::string Write(const GapPlan& plan) {
        const fs::path file = dir_ / (plan.label + ".cfg");
        WriteBytes(file, PlanFileText(plan.channels));
        return file.string();
    }

    TempFolder dir_;
};

// "check" ends its report with the moves; "check --licence" names the findings as the file does
// and gives the moves before them. L5 462.5500 of L3AndL4Unused is the one channel off the
// licence, which holds every other frequency of the plans.
TEST_F(RzeGapPlans, CheckNamesChannelsAsTheFileDoes) {
    const fs::path licence = dir_ / "licence.txt";
    std::string list;
    for (const auto& name :
         {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "M1", "M2", "M3", "M4", "M5",
          "M6", "M7", "M8", "M9", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9"}) {
        list += rze::testing::FrequencyOfChannel(name) + "\n";
    }
    WriteBytes(licence, list);
    for (const GapPlan& plan : GapPlans()) {
        SCOPED_TRACE(plan.label);
        const std::string file = Write(plan);
        const std::size_t count = plan.channels.size();

        const Result lines = RunRzeInProcess({"check", file});
        EXPECT_EQ(lines.status, 0) << lines.err;
        const std::string tail =
            file + ": " + kRowsSet.at(plan.label) + "\n" + MoveLines(file, plan);
        ASSERT_GE(lines.out.size(), tail.size()) << lines.out;
        EXPECT_EQ(lines.out.substr(lines.out.size() - tail.size()), tail);

        const bool off = plan.label == "L3AndL4Unused";
        const Result checked = RunRzeInProcess({"check", "--licence", licence.string(), file});
        EXPECT_EQ(checked.status, off ? 1 : 0);
        EXPECT_EQ(checked.out,
                  MoveLines(file, plan) +
                      (off ? file + ": L5 462.5500: not on the licence (nearest 461.6750, "
                                    "875.0 kHz away)\n"
                           : "") +
                      file + ": " + std::to_string(count - (off ? 1 : 0)) + " of " +
                      std::to_string(count) + " channels on the licence\n");
        EXPECT_EQ(checked.err, "");
    }
}

// The file's own value is judged, and a value four decimals cannot hold is a finding of its own:
// 461.03125 lies on the 6.25 kHz raster, though the editor writes 461.0313.
TEST_F(RzeGapPlans, AFifthDecimalIsJudgedAsTheFileHoldsIt) {
    const std::string file = (dir_ / "fine.cfg").string();
    WriteBytes(file, "L1:461.0250,A\r\nL2:461.03125,A\r\n");
    const std::string written = file + ": L2 461.03125: written as 461.0313 by the editor\n";
    const Result raster = RunRzeInProcess({"check", "--raster", "6.25", file});
    EXPECT_EQ(raster.status, 1);
    const std::string tail = file + ": L1-L2 would be written as M1-M2\n" + written;
    ASSERT_GE(raster.out.size(), tail.size()) << raster.out;
    EXPECT_EQ(raster.out.substr(raster.out.size() - tail.size()), tail);

    const fs::path licence = dir_ / "licence.txt";
    WriteBytes(licence, "461.025\n461.03125\n");
    const Result licensed = RunRzeInProcess({"check", "--licence", licence.string(), file});
    EXPECT_EQ(licensed.status, 1);
    EXPECT_NE(licensed.out.find(written + file + ": 2 of 2 channels on the licence\n"),
              std::string::npos)
        << licensed.out;
}

// Export and import-csv give back every plan's bytes, gaps and all; the table holds one row per
// channel the plan sets, H9 of a full plan the last.
TEST_F(RzeGapPlans, CsvRoundTripKeepsTheFilesBytes) {
    for (const GapPlan& plan : GapPlans()) {
        SCOPED_TRACE(plan.label);
        const std::string file = Write(plan);
        const std::string csv = (dir_ / "plan.csv").string();
        const std::string again = (dir_ / "again.cfg").string();
        const Result exported = RunRzeInProcess({"export", file, csv});
        ASSERT_EQ(exported.status, 0) << exported.err;
        const std::string table = ReadBytes(csv);
        EXPECT_EQ(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')),
                  plan.channels.size() + 1);
        const auto& last = plan.channels.back();
        const std::string last_row =
            last.name.substr(0, 1) + ',' + last.name.substr(1) + ',' + last.frequency + "\r\n";
        EXPECT_EQ(table.substr(table.size() - last_row.size()), last_row);

        const Result imported = RunRzeInProcess({"import-csv", csv, again});
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        EXPECT_EQ(ReadBytes(again), ReadBytes(file));
    }
}

// A table that names a channel twice, or one that does not exist, is refused at its line, and
// the output stays as it was.
TEST_F(RzeGapPlans, ImportCsvRefusesChannelsThatCannotBe) {
    const fs::path out = dir_ / "out.cfg";
    WriteBytes(out, "previous plan\r\n");
    struct Case {
        const char* row;
        const char* message;
    };
    const Case cases[] = {
        {"M,4,462.5", "Channel M4 is given again (first on line 2)"},
        {"X,1,462.5", "\"X\" is not a bank (L, M or H)"},
        {"L,10,462.5", "\"10\" is not a channel number (1 to 9)"},
        {"H,0,462.5", "\"0\" is not a channel number (1 to 9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const fs::path csv = dir_ / "bad.csv";
        WriteBytes(csv,
                   std::string("bank,channel,frequency_mhz\r\nM,4,461.5\r\n") + c.row + "\r\n");
        const Result result = RunRzeInProcess({"import-csv", csv.string(), out.string()});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "rze: " + csv.string() + ":3: " + c.message + "\n");
        EXPECT_EQ(ReadBytes(out), "previous plan\r\n");
    }
}

} // namespace
