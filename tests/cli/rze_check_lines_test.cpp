// "rze check" names the lines the reader passes over without a word: a line that sets a channel
// an earlier line set, and lines that end in a carriage return alone, which run together.
#include "cli/rze_in_process.h"
#include "common/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

TEST(RzeCheckLines, NamesWhatTheReaderPassesOver) {
    TempFolder folder;
    const std::string file = (folder / "odd.cfg").string();
    WriteBytes(file, "M1:470.00625,A\nM1:462.1250,A\nM2:461.0250,A\rM3:462.0000,A\r\n");
    const auto result = RunRzeInProcess({"check", file});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              file + ":1: sets M1 to 470.00625\n" + file +
                  ":2: sets M1 to 462.1250, replacing 470.00625 of line 1\n" + file +
                  ":3: sets M2 to 461.0250\n" + file +
                  ":3: lines that end in a carriage return alone run together here and are read "
                  "as this one line\n" +
                  file +
                  ": 2 channels are set, 18 or fewer: the editor lists bank M before bank L, as "
                  "its Save writes them\n" +
                  file + ": 2 channels set (M1-M2)\n");
}

} // namespace
