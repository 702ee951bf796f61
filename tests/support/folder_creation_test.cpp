/*
 * Tests EnsureFileFolder and CreateFolderPath on a real temporary tree, through a file layer that
 * passes every call to the standard one and records each folder it is asked to create. The record
 * shows which missing levels were created and in what order, and where the chain stopped after a
 * failure. The fake volume lets a test mark the drive not ready, and other tests cover trailing
 * separators, relative paths and the error raised for an empty folder path.
 */
#include "base/errors.h"
#include "common/temp_tree.h"
#include "fake_drives.h"
#include "platform/std_file_system.h"
#include "support/folder_creation.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::CurrentFolderGuard;
using testing::FakeVolumes;
using testing::TempTree;

// The real file layer, with a record of the folders it was asked to create.
class RecordingFileSystem final : public FileSystem {
public:
    std::vector<std::u16string> created;

    std::u16string FullPath(const std::u16string& path) override { return real_.FullPath(path); }
    bool DirectoryExists(const std::u16string& path) override {
        return real_.DirectoryExists(path);
    }
    bool FileExists(const std::u16string& path) override { return real_.FileExists(path); }
    // The path is recorded before the real call, so attempts that fail also show up in the record.
    bool CreateFolder(const std::u16string& path) override {
        created.push_back(path);
        return real_.CreateFolder(path);
    }

private:
    StdFileSystem real_;
};

class FolderCreationTest : public ::testing::Test {
protected:
    TempTree tree;
    RecordingFileSystem files;
    FakeVolumes volumes;
    DriveServices drives{files, volumes};
};

TEST_F(FolderCreationTest, ExistingFolderCreatesNothing) {
    // The file's folder is the tree root, which already exists, so no creation is attempted.
    EXPECT_TRUE(EnsureFileFolder(drives, tree.Path("settings.ini")));
    EXPECT_TRUE(files.created.empty());
}

TEST_F(FolderCreationTest, MissingLevelsAreCreatedOutermostFirst) {
    EXPECT_TRUE(EnsureFileFolder(drives, tree.Path("Vessik/RiriZazozErozide/More/Settings.ini")));
    EXPECT_TRUE(fs::is_directory(tree.root() / "Vessik/RiriZazozErozide/More"));
    // Each missing parent is created before its child, because a child folder cannot be made
    // inside a parent that does not exist.
    EXPECT_EQ(files.created, (std::vector<std::u16string>{
                                 tree.Path("Vessik"), tree.Path("Vessik/RiriZazozErozide"),
                                 tree.Path("Vessik/RiriZazozErozide/More")}));
}

TEST_F(FolderCreationTest, TrailingSeparatorIsAccepted) {
    EXPECT_TRUE(CreateFolderPath(files, tree.Path("a/b/")));
    EXPECT_TRUE(fs::is_directory(tree.root() / "a/b"));
    // Calling it again on a folder that already exists still succeeds.
    EXPECT_TRUE(CreateFolderPath(files, tree.Path("a/b/")));
}

TEST_F(FolderCreationTest, BareFileNameRaisesUnableToCreateDirectory) {
    try {
        EnsureFileFolder(drives, u"Settings.ini");
        FAIL() << "no error raised";
    } catch (const InOutError& error) {
        // The test expects error number 3 with this exact message.
        EXPECT_EQ(error.number(), 3);
        EXPECT_EQ(error.message(), u"Unable to create directory");
    }
    EXPECT_THROW(CreateFolderPath(files, u""), InOutError);
}

TEST_F(FolderCreationTest, FileStandingWhereAFolderShouldBeStopsTheChain) {
    tree.MakeFile("blocker");
    EXPECT_FALSE(EnsureFileFolder(drives, tree.Path("blocker/sub/Settings.ini")));
    EXPECT_TRUE(fs::is_regular_file(tree.root() / "blocker"));
    // The parent failed, so the child was never tried.
    EXPECT_EQ(files.created, std::vector<std::u16string>{tree.Path("blocker")});
}

TEST_F(FolderCreationTest, FoldersCreatedBeforeAFailureStay) {
    const std::string too_long(300, 'n');
    // The 300-character middle component is one that creation is expected to refuse. The outer
    // "made" folder had already been created, and it is not removed afterwards.
    EXPECT_FALSE(EnsureFileFolder(drives, tree.Path("made/" + too_long + "/Settings.ini")));
    EXPECT_TRUE(fs::is_directory(tree.root() / "made"));
}

TEST_F(FolderCreationTest, FolderOnADriveThatIsNotReadyIsNotThere) {
    volumes.ready = false;
    // The tree root exists on disk, but the fake volume's answer decides the result, so the call
    // returns false.
    EXPECT_FALSE(EnsureFileFolder(drives, tree.Path("Settings.ini")));
}

TEST_F(FolderCreationTest, RelativePathsAreCreatedInTheCurrentFolder) {
    CurrentFolderGuard in(tree.root());
    // "ab" has two characters and succeeds here, while "abc" in the next test raises.
    EXPECT_TRUE(EnsureFileFolder(drives, u"ab/cd/Settings.ini"));
    EXPECT_TRUE(fs::is_directory(tree.root() / "ab/cd"));
    EXPECT_TRUE(EnsureFileFolder(drives, u"ab/cd/efg/Settings.ini"));
    EXPECT_TRUE(fs::is_directory(tree.root() / "ab/cd/efg"));
}

// The parent of a relative name without separators is empty, so a missing outermost folder
// of three or more characters ends in the empty-path error.
TEST_F(FolderCreationTest, RelativeChainEndingInAnEmptyParentRaises) {
    CurrentFolderGuard in(tree.root());
    EXPECT_THROW(EnsureFileFolder(drives, u"abc/Settings.ini"), InOutError);
}

} // namespace
} // namespace rze
