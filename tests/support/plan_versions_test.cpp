#include "base/errors.h"
#include "base/sha256.h"
#include "base/unicode.h"
#include "common/failing_file_ops.h"
#include "common/scoped_environment.h"
#include "common/temp_folder.h"
#include "platform/user_data_folder.h"
#include "support/plan_versions.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::U16;
using testing::WriteBytes;

// A store in a folder of its own, its clock one second further at each version.
class PlanVersionsTest : public ::testing::Test {
protected:
    VersionStore Store(VersionLimits limits = {}, const FileOps& ops = SystemFileOps()) {
        return VersionStore(U16(data_.path()), ops, limits, [this] {
            const int second = seconds_++;
            return "2026-12-14T10:00:" + std::string(second < 10 ? "0" : "") +
                   std::to_string(second) + "Z";
        });
    }

    // Keeps the plan's present bytes, then writes `next` over it as a Save would.
    void SaveOver(const VersionStore& store, const fs::path& plan, const std::string& next) {
        EXPECT_EQ(store.KeepBeforeSave(U16(plan)), std::nullopt);
        WriteBytes(plan, next);
    }

    static std::vector<int> Numbers(const VersionIndex& index) {
        std::vector<int> numbers;
        for (const PlanVersion& version : index.versions) {
            numbers.push_back(version.number);
        }
        return numbers;
    }

    // The folder of a plan's versions.
    fs::path PlanFolder(const fs::path& plan) const {
        return data_.path() / "Vessik" / "RiriZazozErozide" / "versions" /
               Sha256Hex(fs::canonical(plan).string());
    }

    TempFolder data_;
    TempFolder plans_;
    int seconds_ = 0;
};

TEST_F(PlanVersionsTest, KeepsEachEarlierContentNewestFirstAndNeverBesideThePlan) {
    const VersionStore store = Store();
    const fs::path plan = plans_ / "site.cfg";
    // A plan that does not exist yet has nothing to keep.
    EXPECT_EQ(store.KeepBeforeSave(U16(plan)), std::nullopt);
    EXPECT_TRUE(store.List(U16(plan)).versions.empty());
    WriteBytes(plan, "first");
    SaveOver(store, plan, "second");
    SaveOver(store, plan, "third");
    SaveOver(store, plan, "third");
    // The plan's bytes are those of the newest version: not kept twice.
    SaveOver(store, plan, "fourth");

    const VersionIndex index = store.List(U16(plan));
    EXPECT_EQ(Numbers(index), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(index.plan_path, (fs::canonical(plan)).string());
    EXPECT_EQ(index.versions[1].sha256, Sha256Hex("second"));
    EXPECT_EQ(index.versions[1].size, 6U);
    EXPECT_EQ(index.versions[1].time, "2026-12-14T10:00:01Z");
    EXPECT_FALSE(index.versions[0].program_version.empty());
    EXPECT_EQ(store.Bytes(U16(plan), 1), "first");
    EXPECT_EQ(store.Bytes(U16(plan), 2), "second");
    EXPECT_EQ(store.Bytes(U16(plan), 3), "third");
    EXPECT_EQ(plans_.Entries(), std::vector<std::string>{"site.cfg"});
}

TEST_F(PlanVersionsTest, APlanIsKnownByItsCanonicalPath) {
    const VersionStore store = Store();
    const fs::path plan = plans_ / "site.cfg";
    WriteBytes(plan, "first");
    fs::create_symlink(plan, plans_ / "link.cfg");
    SaveOver(store, plans_ / "link.cfg", "second");
    EXPECT_EQ(store.Bytes(U16(plans_.path() / "." / "site.cfg"), 1), "first");
}

TEST_F(PlanVersionsTest, ListsTheVersionsOfAPlanWhoseNameFileIsGone) {
    const VersionStore store = Store();
    const fs::path plan = plans_ / "site.cfg";
    WriteBytes(plan, "first");
    SaveOver(store, plan, "second");
    fs::remove(PlanFolder(plan) / "plan");

    const VersionIndex index = store.List(U16(plan));
    EXPECT_EQ(Numbers(index), std::vector<int>{1});
    EXPECT_EQ(index.plan_path, "");
    EXPECT_EQ(store.Bytes(U16(plan), 1), "first");
}

TEST_F(PlanVersionsTest, DropsTheOldestBeyondTheCountOfAPlan) {
    const VersionStore store = Store({.per_plan = 3});
    const fs::path plan = plans_ / "site.cfg";
    WriteBytes(plan, "v1");
    for (const std::string next : {"v2", "v3", "v4", "v5", "v6"}) {
        SaveOver(store, plan, next);
    }
    EXPECT_EQ(Numbers(store.List(U16(plan))), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(store.Bytes(U16(plan), 3), "v3");
    EXPECT_THROW((void)store.Bytes(U16(plan), 2), Error);
    // The versions dropped are gone from the folder.
    std::vector<std::string> kept;
    for (const std::string& name : testing::Entries(PlanFolder(plan))) {
        kept.push_back(name.substr(0, name.find('_')));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"3", "4", "5", "plan"}));
}

TEST_F(PlanVersionsTest, DropsTheOldestOfAllPlansBeyondTheTotalSize) {
    // Versions of ten bytes, at most 25 bytes in all: two are kept.
    const VersionStore store = Store({.total_bytes = 25});
    const fs::path a = plans_ / "a.cfg";
    const fs::path b = plans_ / "b.cfg";
    WriteBytes(a, "a-1-------");
    WriteBytes(b, "b-1-------");
    SaveOver(store, a, "a-2-------");
    SaveOver(store, b, "b-2-------");
    EXPECT_EQ(Numbers(store.List(U16(a))), std::vector<int>{1});
    SaveOver(store, b, "b-3-------");
    // a's one version was the oldest: a has none left, and its folder is gone.
    EXPECT_TRUE(store.List(U16(a)).versions.empty());
    EXPECT_EQ(Numbers(store.List(U16(b))), (std::vector<int>{2, 1}));
    EXPECT_EQ(testing::Entries(store.Folder()),
              std::vector<std::string>{PlanFolder(b).filename().string()});
    // A plan larger than the whole store is not kept, and says so.
    WriteBytes(a, std::string(26, 'x'));
    const std::optional<std::u16string> note = store.KeepBeforeSave(U16(a));
    ASSERT_TRUE(note.has_value());
    EXPECT_NE(note->find(u"could not be kept"), std::u16string::npos);
}

// What cannot be kept is said in one sentence and never raised, so that Save goes on.
TEST_F(PlanVersionsTest, SaysWhyAVersionCouldNotBeKept) {
    const fs::path plan = plans_ / "site.cfg";
    WriteBytes(plan, "first");

    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> spoil;
        testing::FailingFileOps::Step failing_step;
        int nth;
        const char16_t* reason;
    };
    // The store's folders are refused as they are found, before anything is looked up in them.
    const Case cases[] = {
        {"the data folder is a file", [](const fs::path& data) { WriteBytes(data / "Vessik", ""); },
         testing::FailingFileOps::Step::kSyncFolder, 1, u"File access denied."},
        {"a folder of the store is a link elsewhere",
         [this](const fs::path& data) {
             fs::create_directory_symlink(plans_.path(), data / "Vessik");
         },
         testing::FailingFileOps::Step::kSyncFolder, 1, u"File access denied."},
        // The first creation is the store's first file, the second the claim of a number.
        {"the version's file cannot be written", [](const fs::path&) {},
         testing::FailingFileOps::Step::kCreate, 1, u"I/O error 5."},
        {"the version's number cannot be claimed", [](const fs::path&) {},
         testing::FailingFileOps::Step::kCreate, 2, u"I/O error 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        c.spoil(data.path());
        testing::FailingFileOps ops(c.failing_step, c.nth);
        const VersionStore store(U16(data.path()), ops);
        const std::optional<std::u16string> note = store.KeepBeforeSave(U16(plan));
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(
            note->rfind(U16(plan) + u" is saved, but its earlier version could not be kept: ", 0),
            0U)
            << ToUtf8(*note);
        EXPECT_TRUE(note->ends_with(c.reason)) << ToUtf8(*note);
        EXPECT_EQ(plans_.Entries(), std::vector<std::string>{"site.cfg"});
        EXPECT_EQ(ReadBytes(plan), "first");
        for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
            EXPECT_NE(entry.path().extension(), ".cfg") << entry.path();
        }
    }
    const VersionStore nowhere(u"");
    EXPECT_TRUE(nowhere.KeepBeforeSave(U16(plan)).has_value());
}

// The real file calls, with the files they create still open.
class OpenFilesOps : public FileOps {
public:
    int CreateUnnamed(int folder, unsigned mode, int& fd) const override {
        const int result = FileOps::CreateUnnamed(folder, mode, fd);
        return Opened(result, fd);
    }
    int CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const override {
        const int result = FileOps::CreateNew(folder, name, mode, fd);
        return Opened(result, fd);
    }
    int Close(int fd) const override {
        open.erase(fd);
        return FileOps::Close(fd);
    }

    mutable std::set<int> open;

private:
    int Opened(int result, int fd) const {
        if (result == 0) {
            open.insert(fd);
        }
        return result;
    }
};

// A file left open would hold a descriptor for each Save of a long session, and on Windows
// keep the claim of a number from being removed.
TEST_F(PlanVersionsTest, ClosesEveryFileItCreates) {
    const OpenFilesOps ops;
    const fs::path plan = plans_ / "site.cfg";
    WriteBytes(plan, "first");
    SaveOver(Store({}, ops), plan, "second");
    EXPECT_EQ(Numbers(Store().List(U16(plan))), std::vector<int>{1});
    EXPECT_TRUE(ops.open.empty());
}

// The real file calls, except that removing a version's file is refused, as a folder the
// program may no longer change would refuse it.
class VersionsStayOps : public FileOps {
public:
    int RemoveAt(int folder, const std::string& name) const override {
        return name.ends_with(".cfg") ? EACCES : FileOps::RemoveAt(folder, name);
    }
};

// A version kept beyond the limits whose oldest cannot be dropped: the new one is kept, and why
// the store grows is said.
TEST_F(PlanVersionsTest, SaysWhyAnOldVersionCouldNotBeDropped) {
    const VersionsStayOps ops;
    const VersionLimits limits[] = {{.per_plan = 1}, {.total_bytes = 10}};
    for (const VersionLimits& limit : limits) {
        SCOPED_TRACE(limit.per_plan);
        TempFolder data;
        const VersionStore store(U16(data.path()), ops, limit);
        const fs::path plan = plans_ / "site.cfg";
        WriteBytes(plan, "first");
        SaveOver(store, plan, "second");
        const std::optional<std::u16string> note = store.KeepBeforeSave(U16(plan));
        ASSERT_TRUE(note.has_value());
        EXPECT_TRUE(note->ends_with(u"could not be kept: File access denied.")) << ToUtf8(*note);
        EXPECT_EQ(store.Bytes(U16(plan), 2), "second");
    }
}

// The real file calls, but before the first call of one kind another program keeps a version.
class InterleavingOps : public FileOps {
public:
    enum class At {
        kClaim, // before the number is claimed
        kWrite, // once it is claimed, while the version is written
    };
    InterleavingOps(At at, std::function<void()> meanwhile)
        : at_(at), meanwhile_(std::move(meanwhile)) {}

    int CreateNew(int folder, const std::string& name, unsigned mode, int& fd) const override {
        Interleave(At::kClaim);
        return FileOps::CreateNew(folder, name, mode, fd);
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) const override {
        Interleave(At::kWrite);
        return FileOps::Write(fd, data, size, written);
    }

    bool interleaved() const { return !meanwhile_; }

private:
    void Interleave(At at) const {
        if (at == at_ && meanwhile_) {
            const std::function<void()> meanwhile = std::move(meanwhile_);
            meanwhile_ = nullptr;
            meanwhile();
        }
    }

    At at_;
    mutable std::function<void()> meanwhile_;
};

TEST_F(PlanVersionsTest, TwoProgramsKeepingAtOnceNeverShareANumber) {
    for (const InterleavingOps::At at :
         {InterleavingOps::At::kClaim, InterleavingOps::At::kWrite}) {
        SCOPED_TRACE(static_cast<int>(at));
        const fs::path plan = plans_ / ("site" + std::to_string(static_cast<int>(at)) + ".cfg");
        WriteBytes(plan, "first");
        SaveOver(Store(), plan, "second");
        const VersionStore other = Store();
        const InterleavingOps ops(
            at, [&] { EXPECT_EQ(other.KeepBeforeSave(U16(plan)), std::nullopt); });
        EXPECT_EQ(Store({}, ops).KeepBeforeSave(U16(plan)), std::nullopt);
        EXPECT_TRUE(ops.interleaved());

        const VersionIndex index = Store().List(U16(plan));
        EXPECT_EQ(Numbers(index), (std::vector<int>{3, 2, 1}));
        std::vector<std::string> digests;
        for (const PlanVersion& version : index.versions) {
            digests.push_back(version.sha256);
        }
        EXPECT_EQ(digests, (std::vector<std::string>{Sha256Hex("second"), Sha256Hex("second"),
                                                     Sha256Hex("first")}));
        // No claim is left behind.
        EXPECT_EQ(testing::Entries(PlanFolder(plan)).size(), 4U);
    }
}

TEST_F(PlanVersionsTest, RefusesAVersionWhoseBytesWereChanged) {
    const VersionStore store = Store();
    const fs::path plan = plans_ / "site.cfg";
    WriteBytes(plan, "first");
    SaveOver(store, plan, "second");
    for (const auto& entry : fs::directory_iterator(PlanFolder(plan))) {
        if (entry.path().filename().string().starts_with("1_")) {
            WriteBytes(entry.path(), "forged");
        }
    }
    EXPECT_THROW((void)store.Bytes(U16(plan), 1), Error);
}

TEST(VersionFileNameTest, ReadsBackTheNamesItGivesAndNoOthers) {
    const std::string digest(64, 'a');
    const PlanVersion version{12, "2026-12-14T10:00:09Z", 405, digest, "2023.5.16.1002"};
    const std::string name = VersionFileName(version);
    EXPECT_EQ(name, "12_2026-12-14T100009Z_" + digest + "_2023.5.16.1002.cfg");
    EXPECT_EQ(ParseVersionFileName(name, 405), version);
    // A program version with characters a file name cannot hold everywhere.
    EXPECT_EQ(VersionFileName({1, "2026-12-14T10:00:09Z", 0, digest, "1.2 beta/3_x"}),
              "1_2026-12-14T100009Z_" + digest + "_1.2-beta-3-x.cfg");

    const std::string others[] = {
        "plan",
        "12_2026-12-14T100009Z_" + digest + "_1.0.txt",
        "012_2026-12-14T100009Z_" + digest + "_1.0.cfg",  // a leading zero
        "0_2026-12-14T100009Z_" + digest + "_1.0.cfg",    // not counted from 1
        "x_2026-12-14T100009Z_" + digest + "_1.0.cfg",    // not a number
        "12_2026-12-14T10:00:09Z_" + digest + "_1.0.cfg", // the time with colons
        "12_2026-12-14X100009Z_" + digest + "_1.0.cfg",   // not a time
        "12_2026-12-14T100009Z_" + std::string(64, 'A') + "_1.0.cfg",
        "12_2026-12-14T100009Z_" + digest.substr(1) + "_1.0.cfg",
        "12_2026-12-14T100009Z_" + digest + ".cfg",     // a field short
        "12_2026-12-14T100009Z_" + digest + "_1_0.cfg", // a field more
        ".~rze1234.tmp",
    };
    for (const std::string& other : others) {
        EXPECT_EQ(ParseVersionFileName(other, 1), std::nullopt) << other;
    }
}

// A program version keeps in the name the characters every system allows there, and no other;
// the bounds of each range of them are where a slip would show.
TEST(VersionFileNameTest, KeepsOnlyTheCharactersEverySystemAllows) {
    const std::string digest(64, 'a');
    const struct {
        const char* program;
        const char* in_name;
    } cases[] = {
        {"0189.+-", "0189.+-"}, {"AZaz", "AZaz"}, {"/:", "--"}, // beside the digits
        {"@[", "--"},                                           // beside the capitals
        {"`{", "--"},                                           // beside the small letters
        {",_ ", "---"},                                         // between and beside the marks kept
    };
    for (const auto& c : cases) {
        const PlanVersion version{1, "2026-12-14T10:00:09Z", 3, digest, c.program};
        const std::string name = VersionFileName(version);
        EXPECT_EQ(name, "1_2026-12-14T100009Z_" + digest + "_" + c.in_name + ".cfg") << c.program;
        PlanVersion as_named = version;
        as_named.program_version = c.in_name;
        EXPECT_EQ(ParseVersionFileName(name, 3), as_named) << c.program;
    }
}

TEST(UserDataFolderTest, FollowsTheDesktopsBaseFolders) {
    testing::ScopedEnvironment environment;
    environment.Set("HOME", "/home/surveyor");
    environment.Set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(UserDataFolder(), u"/data");
    environment.Set("XDG_DATA_HOME", "relative");
    EXPECT_EQ(UserDataFolder(), u"/home/surveyor/.local/share");
    environment.Unset("XDG_DATA_HOME");
    EXPECT_EQ(UserDataFolder(), u"/home/surveyor/.local/share");
}

} // namespace
} // namespace rze
