// A file's identity tells a later look whether the file changed: in size, in time or in a byte
// alone, or by appearing where nothing stood; what cannot be read never counts as unchanged.
#include "common/temp_folder.h"
#include "platform/file_identity.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// Writes `bytes` and gives the file the same modification time as before, so that only the
// content tells the change.
void RewriteKeepingTime(const fs::path& path, const std::string& bytes) {
    const fs::file_time_type time = fs::last_write_time(path);
    WriteBytes(path, bytes);
    fs::last_write_time(path, time);
}

struct ChangeCase {
    const char* name;
    // What happens to plan.cfg, which holds "L1:461.0250,A\r\n", between the two looks.
    std::function<void(const fs::path&)> change;
    bool same;
};

void PrintTo(const ChangeCase& change, std::ostream* out) {
    *out << change.name;
}

class FileIdentityTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FileIdentityTest, TellsWhetherTheFileChanged) {
    TempFolder folder;
    const fs::path plan = folder / "plan.cfg";
    WriteBytes(plan, "L1:461.0250,A\r\n");
    const FileIdentity then = IdentifyFile(U16(plan));
    ASSERT_EQ(then.state, FileIdentity::State::kPresent);
    EXPECT_EQ(then.size, 15U);

    GetParam().change(plan);
    EXPECT_EQ(SameFileIdentity(then, IdentifyFile(U16(plan))), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    FileIdentity, FileIdentityTest,
    ::testing::Values(
        ChangeCase{"untouched", [](const fs::path&) {}, true},
        ChangeCase{"same bytes written again, time kept",
                   [](const fs::path& p) { RewriteKeepingTime(p, "L1:461.0250,A\r\n"); }, true},
        ChangeCase{"one byte changed, size and time kept",
                   [](const fs::path& p) { RewriteKeepingTime(p, "L1:461.0750,A\r\n"); }, false},
        ChangeCase{
            "a line added, time kept",
            [](const fs::path& p) { RewriteKeepingTime(p, "L1:461.0250,A\r\nL2:462.5500,A\r\n"); },
            false},
        ChangeCase{"time moved, bytes kept",
                   [](const fs::path& p) {
                       fs::last_write_time(p, fs::last_write_time(p) - std::chrono::hours(1));
                   },
                   false},
        ChangeCase{"removed", [](const fs::path& p) { fs::remove(p); }, false},
        ChangeCase{"replaced by a folder",
                   [](const fs::path& p) {
                       fs::remove(p);
                       fs::create_directory(p);
                   },
                   false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// A plan that is missing stays "unchanged" while it is missing, and its appearing is a change.
TEST(FileIdentity, AMissingFileThatAppearsHasChanged) {
    TempFolder folder;
    const fs::path plan = folder / "site-a.cfg";
    const FileIdentity missing = IdentifyFile(U16(plan));
    EXPECT_EQ(missing.state, FileIdentity::State::kAbsent);
    EXPECT_TRUE(SameFileIdentity(missing, IdentifyFile(U16(plan))));
    EXPECT_EQ(IdentifyFile(U16(folder / "no-folder" / "site-a.cfg")).state,
              FileIdentity::State::kAbsent);
    EXPECT_EQ(IdentifyFile(u"").state, FileIdentity::State::kAbsent);

    WriteBytes(plan, "");
    EXPECT_FALSE(SameFileIdentity(missing, IdentifyFile(U16(plan))));
}

// What cannot be read is never taken for unchanged, not even by itself.
TEST(FileIdentity, AnUnreadableEntryIsNeverTheSame) {
    TempFolder folder;
    const FileIdentity folder_identity = IdentifyFile(U16(folder.path()));
    EXPECT_EQ(folder_identity.state, FileIdentity::State::kUnreadable);
    EXPECT_FALSE(SameFileIdentity(folder_identity, IdentifyFile(U16(folder.path()))));
}

} // namespace
} // namespace rze
