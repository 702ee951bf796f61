// "rze export" and "rze sheet" write the plan they read in another form: an OUT that reaches
// the plan's own file, however it is spelt, is refused before anything is read or written
// (exit 2), as cp refuses to copy a file onto itself. "rze save PLAN PLAN" is the editor's Save
// over its own file and stays allowed.
#include "cli/cli_test_data.h"
#include "cli/rze_in_process.h"
#include "common/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::ReadBytes;
using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

class RzeSameFile : public ::testing::Test {
protected:
    void SetUp() override {
        plan_ = ReadBytes(rze::testing::kReferencePreset);
        WriteBytes(Path("same.cfg"), plan_);
        fs::create_hard_link(Path("same.cfg"), Path("link.cfg"));
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    TempFolder folder_;
    std::string plan_;
};

TEST_F(RzeSameFile, WritersOfAnotherFormRefuseThePlansOwnFile) {
    const std::string same = Path("same.cfg");
    const std::string dotted = (folder_ / "." / "same.cfg").string();
    const std::string link = Path("link.cfg");
    const std::vector<std::vector<std::string>> cases = {
        {"export", same, same},  {"export", same, dotted},
        {"export", link, same},  {"sheet", same, same},
        {"sheet", dotted, same}, {"sheet", "--band", "461-463", same, link},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[args.size() - 2] + " " + args.back());
        const auto result = RunRzeInProcess(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "rze: " + args[0] + ": PLAN '" + args[args.size() - 2] +
                                  "' and OUT '" + args.back() + "' are the same file, which " +
                                  args[0] + " would replace\nTry 'rze --help'.\n");
        EXPECT_EQ(ReadBytes(same), plan_);
    }
}

// Another file is written as before, and Save may replace the plan it read.
TEST_F(RzeSameFile, OtherFilesAndSaveOverThePlanAreWritten) {
    const auto exported = RunRzeInProcess({"export", Path("same.cfg"), Path("other.csv")});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(ReadBytes(Path("other.csv")).rfind("bank,channel,frequency_mhz\r\n", 0), 0u);
    const auto saved = RunRzeInProcess({"save", Path("same.cfg"), Path("same.cfg")});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(ReadBytes(Path("same.cfg")), plan_);
}

} // namespace
