// "rze save" keeps what it replaces in the user's data folder, and "rze versions" lists those
// versions and writes one out.
#include "base/sha256.h"
#include "cli/cli_test_data.h"
#include "cli/rze_in_process.h"
#include "common/scoped_environment.h"
#include "common/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rze::testing::ReadBytes;
using rze::testing::RunRzeInProcess;
using rze::testing::TempFolder;
using rze::testing::WriteBytes;

// Each test starts from the state SetUp builds. The first save writes plan.cfg fresh and replaces
// nothing, and the second keeps first_ as version 1. The third keeps second_ as version 2 and
// leaves plan.cfg holding first_'s bytes again.
class RzeVersions : public ::testing::Test {
protected:
    void SetUp() override {
        // This points the version store into data_, set before any save, so it stays apart from
        // folder_, whose entries one test lists.
        environment_.Set("XDG_DATA_HOME", (data_ / "data").string());
        // Three saves over the plan: the preset, then the plan with L1 changed, then again.
        ASSERT_EQ(RunRzeInProcess({"save", "--preset", Path("plan.cfg")}).status, 0);
        first_ = ReadBytes(Path("plan.cfg"));
        second_ = first_;
        // Both texts are 8 bytes, so second_ has the same size as first_ and differs only in
        // content and hash.
        second_.replace(second_.find("464.6000"), 8, "464.7000");
        WriteBytes(Path("in.cfg"), second_);
        const auto saved = RunRzeInProcess({"save", Path("in.cfg"), Path("plan.cfg")});
        ASSERT_EQ(saved.status, 0) << saved.err;
        // An empty err shows the version was kept without a note, unlike the unwritable store in a
        // later test.
        ASSERT_EQ(saved.err, "");
        ASSERT_EQ(RunRzeInProcess({"save", "--preset", Path("plan.cfg")}).status, 0);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    rze::testing::ScopedEnvironment environment_;
    TempFolder data_;
    TempFolder folder_;
    std::string first_;
    std::string second_;
};

TEST_F(RzeVersions, ListsTheEarlierVersionsNewestFirst) {
    const auto listed = RunRzeInProcess({"versions", Path("plan.cfg")});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // Captures the version number, the byte count and the first 12 hex digits of the SHA-256 from
    // each line; the time and program version are only matched.
    const std::regex line(
        "(\\d)  \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ  (\\d+) bytes  SHA-256 ([0-9a-f]{12})  "
        "program version [0-9.]+\n");
    std::vector<std::string> seen;
    for (auto it = std::sregex_iterator(listed.out.begin(), listed.out.end(), line);
         it != std::sregex_iterator(); ++it) {
        // Lines are collected in printed order, so the comparison checks order as well as content.
        // Lines that fail to match are dropped, and the failure message prints the whole output.
        seen.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    }
    const auto expected = [](const std::string& number, const std::string& bytes) {
        return number + " " + std::to_string(bytes.size()) + " " +
               rze::Sha256Hex(bytes).substr(0, 12);
    };
    EXPECT_EQ(seen, (std::vector<std::string>{expected("2", second_), expected("1", first_)}))
        << listed.out;

    const auto json = RunRzeInProcess({"versions", "--json", Path("plan.cfg")});
    EXPECT_EQ(json.status, 0);
    // This pins the leading fields and that the versions array opens with number 2. first_'s full
    // hash may appear anywhere after that.
    EXPECT_NE(json.out.find("{\"rze\":1,\"command\":\"versions\",\"file\":\"" + Path("plan.cfg") +
                            "\",\"versions\":[{\"number\":2,\"time\":\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"sha256\":\"" + rze::Sha256Hex(first_) + "\",\"program_version\":"),
              std::string::npos);

    // in.cfg was only ever a source and never replaced, so no version of it exists.
    const auto none = RunRzeInProcess({"versions", Path("in.cfg")});
    EXPECT_EQ(none.out, "No earlier version of " + Path("in.cfg") + " is kept.\n");
}

TEST_F(RzeVersions, WritesAVersionOut) {
    // The option before or after the plan.
    EXPECT_EQ(
        RunRzeInProcess({"versions", Path("plan.cfg"), "--extract", "1", Path("one.cfg")}).status,
        0);
    EXPECT_EQ(ReadBytes(Path("one.cfg")), first_);
    EXPECT_EQ(
        RunRzeInProcess({"versions", "--extract", "2", Path("plan.cfg"), Path("two.cfg")}).status,
        0);
    EXPECT_EQ(ReadBytes(Path("two.cfg")), second_);
}

TEST_F(RzeVersions, RefusesWhatCannotBeWrittenOut) {
    // A directory as OUT cannot be written as a file, which gives the access-denied case.
    fs::create_directory(Path("folder"));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // Status 1 marks a failure while running, and 2 a usage error, whose message ends with the
    // help hint.
    const std::vector<Case> cases = {
        {{"versions", Path("plan.cfg"), "--extract", "3", Path("out.cfg")},
         1,
         "rze: " + Path("out.cfg") + ": " + Path("plan.cfg") + " has no kept version 3.\n"},
        {{"versions", Path("plan.cfg"), "--extract", "x", Path("out.cfg")},
         2,
         "rze: --extract takes the number of a version as listed, not 'x'\nTry 'rze --help'.\n"},
        {{"versions", Path("plan.cfg"), "--extract", "1", Path("plan.cfg")},
         2,
         "rze: versions: PLAN '" + Path("plan.cfg") + "' and OUT '" + Path("plan.cfg") +
             "' are the same file, which versions would replace\nTry 'rze --help'.\n"},
        {{"versions", Path("plan.cfg"), "--extract", "1", Path("folder")},
         1,
         "rze: " + Path("folder") + ": File access denied.\n"},
        {{"versions", Path("plan.cfg"), "--extract", "1"},
         2,
         "rze: versions needs PLAN and OUT\nTry 'rze --help'.\n"},
    };
    for (const Case& c : cases) {
        // The fourth argument is what follows --extract, so three of the cases share the trace
        // "1".
        SCOPED_TRACE(c.args[3]);
        const auto result = RunRzeInProcess(c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
    }
    // No refused case leaves an out.cfg behind.
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
    // plan.cfg still holds first_'s bytes, so the case with OUT equal to PLAN wrote nothing over
    // it.
    EXPECT_EQ(ReadBytes(Path("plan.cfg")), first_);
}

// A store that cannot be written never stops the save: rze says so and saves.
TEST_F(RzeVersions, SavesAllTheSameWhenNoVersionCanBeKept) {
    // A plain file standing where the data folder should be makes the store unwritable.
    WriteBytes(data_ / "not-a-folder", "");
    environment_.Set("XDG_DATA_HOME", (data_ / "not-a-folder").string());
    const auto saved = RunRzeInProcess({"save", Path("in.cfg"), Path("plan.cfg")});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.err, "rze: " + Path("plan.cfg") +
                             " is saved, but its earlier version could not be kept: Invalid "
                             "filename.\n");
    // in.cfg holds second_'s bytes, and they reach plan.cfg despite the failed keep.
    EXPECT_EQ(ReadBytes(Path("plan.cfg")), second_);
    // The failed keep leaves no stray file beside the plan.
    EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"in.cfg", "plan.cfg"}));
}

// What is not a plain file holds no plan to keep, and gets no note.
TEST_F(RzeVersions, KeepsNothingOfWhatIsNotAPlainFile) {
    // Neither output is a plain file, so the save must succeed with an empty err and no note about
    // an unkept version.
    for (const std::string out : {"/dev/null", "-"}) {
        SCOPED_TRACE(out);
        const auto saved = RunRzeInProcess({"save", Path("in.cfg"), out});
        EXPECT_EQ(saved.status, 0);
        EXPECT_EQ(saved.err, "");
    }
}

} // namespace
