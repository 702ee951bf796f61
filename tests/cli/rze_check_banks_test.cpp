// "rze check" says when reading a plan ends by exchanging its banks L and M, as Open does for a
// plan of 18 channels or fewer that sets one of them, and says nothing of it otherwise.
#include "cli/rze_in_process.h"
#include "common/gap_plans.h"
#include "common/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using rze::testing::ChannelsNamed;
using rze::testing::PlanFileText;
using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// The note's line for `file` with `channels` set, in the one place a new wording of it changes.
std::string BankExchangeNote(const std::string& file, int channels) {
    return file + ": " + std::to_string(channels) +
           (channels == 1 ? " channel is set" : " channels are set") +
           ", 18 or fewer: the editor lists bank M before bank L, as its Save writes them\n";
}

struct BankCase {
    const char* name;
    std::string plan; // the file's text
    bool exchanged;
    int channels = 0;
};

std::vector<std::string> Channels(char bank, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(std::string(1, bank) + std::to_string(i));
    }
    return names;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RzeCheckBanks, SaysWhenTheLowBanksAreExchanged) {
    const BankCase cases[] = {
        {"OneChannelOfBankL", PlanFileText(ChannelsNamed({"L1"})), true, 1},
        {"OnlyBankM", PlanFileText(ChannelsNamed({"M1", "M2", "M4"})), true, 3},
        {"EighteenChannels",
         PlanFileText(ChannelsNamed(Joined(Channels('L', 9), Channels('M', 9)))), true, 18},
        {"NineteenChannels",
         PlanFileText(
             ChannelsNamed(Joined(Joined(Channels('L', 9), Channels('M', 9)), Channels('H', 1)))),
         false},
        // The exchange moves nothing.
        {"OnlyBankH", PlanFileText(ChannelsNamed({"H1", "H2"})), false},
        {"NoChannel", PlanFileText({}), false},
        // The read ends before the banks are exchanged.
        {"ReadEndsWithAnError", "L1:461.0250,A\r\nL2:abc,A\r\n", false},
    };
    TempFolder folder;
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (folder / (std::string(c.name) + ".cfg")).string();
        WriteBytes(file, c.plan);
        const auto result = RunRzeInProcess({"check", file});
        EXPECT_EQ(result.err, "");
        const std::string note = BankExchangeNote(file, c.channels);
        const std::size_t at = result.out.find(note);
        if (c.exchanged) {
            ASSERT_NE(at, std::string::npos) << result.out;
            // Once, after the report of the file's last line.
            EXPECT_EQ(result.out.find(note, at + 1), std::string::npos) << result.out;
            // Save's own lines for unused channels are not reported: the last channel set is.
            const std::size_t last_line = result.out.rfind(": sets ");
            ASSERT_NE(last_line, std::string::npos) << result.out;
            EXPECT_GT(at, last_line) << result.out;
        } else {
            EXPECT_EQ(result.out.find("bank M before bank L"), std::string::npos) << result.out;
        }
    }
}

} // namespace
