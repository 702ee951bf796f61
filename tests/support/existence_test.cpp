/*
 * Runs the existence tests and the standard file layer against real entries in a temporary tree,
 * together with a fake volume that is always ready. One parameterised suite crosses each kind of
 * entry with the file and folder tests: plain ones, links to each kind, a dangling link and a
 * missing name. Each case runs by absolute path and again by "./name" from the tree's root.
 * Further tests pin FullPath normalisation and SameExistingFile, which decides whether two
 * spellings name one existing file.
 */
#include "common/temp_tree.h"
#include "fake_drives.h"
#include "platform/std_file_system.h"
#include "support/drive_routines.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::CurrentFolderGuard;
using testing::FakeVolumes;
using testing::kSymbolicLinks;
using testing::TempTree;

// Each kind of entry against the three existence tests, on real folders of a ready drive.
struct EntryCase {
    const char* name;
    bool is_file;
    bool is_folder;
    // Link cases default to false; only the link entries set it, so SetUp can skip them where
    // links cannot be made.
    bool is_link = false;
};

// gtest uses this to print a failing case by its name instead of dumping raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class ExistenceTest : public ::testing::TestWithParam<EntryCase> {
protected:
    ExistenceTest() {
        tree.MakeFile("file");
        tree.MakeFolder("folder");
        // The links are made only where the platform allows it; otherwise their cases are skipped
        // in SetUp. The constructor has already run by then, so no link exists for them to use.
        if (kSymbolicLinks) {
            tree.MakeLink("link_to_file", "file");
            tree.MakeLink("link_to_folder", "folder");
            tree.MakeLink("link_to_nothing", "nothing");
        }
    }

    void SetUp() override {
        if (GetParam().is_link && !kSymbolicLinks) {
            GTEST_SKIP() << "making a symbolic link on Windows needs a privilege tests lack";
        }
    }

    TempTree tree;
    StdFileSystem files;
    FakeVolumes volumes;
    DriveServices drives{files, volumes};
};

TEST_P(ExistenceTest, TellsFilesFromFoldersFollowingLinks) {
    const EntryCase& c = GetParam();
    const std::u16string path = tree.Path(c.name);
    EXPECT_EQ(FileExistsOnReadyDrive(drives, path), c.is_file);
    EXPECT_EQ(DirectoryExistsOnReadyDrive(drives, path), c.is_folder);
    // DirectoryExistsStrict takes the file layer directly, without the volume check, and must
    // agree with the drive-aware test on every entry.
    EXPECT_EQ(DirectoryExistsStrict(files, path), c.is_folder);
}

TEST_P(ExistenceTest, RelativePathIsTakenAgainstTheCurrentFolder) {
    const EntryCase& c = GetParam();
    CurrentFolderGuard in(tree.root());
    // Widens the ASCII name one char16_t per byte and prefixes "./", so "folder" becomes
    // u"./folder".
    const std::u16string relative = u"./" + std::u16string(c.name, c.name + std::strlen(c.name));
    EXPECT_EQ(FileExistsOnReadyDrive(drives, relative), c.is_file);
    EXPECT_EQ(DirectoryExistsOnReadyDrive(drives, relative), c.is_folder);
    // The volume is asked about the full path: on Windows the root of its drive ("C:\").
    ASSERT_FALSE(volumes.roots.empty());
#ifdef _WIN32
    // The first two characters of the tree's absolute path are its drive letter and colon, for
    // example "C:" giving "C:\".
    EXPECT_EQ(volumes.roots.back(), tree.Path().substr(0, 2) + u"\\");
#else
    // On POSIX the volume gets the resolved absolute path, not the relative spelling.
    EXPECT_EQ(volumes.roots.back(), tree.Path(c.name));
#endif
}

// The name generator uses each case's name as the test-name suffix, so failures read
// "Entries/ExistenceTest.X/link_to_nothing".
INSTANTIATE_TEST_SUITE_P(Entries, ExistenceTest,
                         ::testing::Values(EntryCase{"file", true, false},
                                           EntryCase{"folder", false, true},
                                           EntryCase{"link_to_file", true, false, true},
                                           EntryCase{"link_to_folder", false, true, true},
                                           EntryCase{"link_to_nothing", false, false, true},
                                           EntryCase{"nothing", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StdFileSystemTest, FullPathIsAbsoluteAndLexicallyNormal) {
    TempTree tree;
    CurrentFolderGuard in(tree.root());
    StdFileSystem files;
    // The relative name is resolved against the tree's root; "." and "b/.." are removed lexically,
    // which leaves "a/c.cfg" even though no such folder exists.
    EXPECT_EQ(files.FullPath(u"a/./b/../c.cfg"), tree.Path("a/c.cfg"));
#ifdef _WIN32
    // Either separator goes in, the system's own comes out.
    EXPECT_EQ(files.FullPath(u"C:/x/y/../z"), u"C:\\x\\z");
    EXPECT_EQ(files.FullPath(u"C:\\x\\y\\..\\z"), u"C:\\x\\z");
#else
    EXPECT_EQ(files.FullPath(u"/x/y/../z"), u"/x/z");
#endif
    // An empty path, and a path with an embedded NUL character, both come back empty instead of
    // being resolved.
    EXPECT_EQ(files.FullPath(u""), u"");
    EXPECT_EQ(files.FullPath(std::u16string(u"a\0b", 3)), u"");
}

// Save asks before it replaces a file that is not the plan's own: the same file under another
// spelling is the plan's own.
TEST(StdFileSystemTest, SameExistingFileFollowsSpellingsAndLinks) {
    TempTree tree;
    tree.MakeFile("plan.cfg");
    tree.MakeFile("other.cfg");
    tree.MakeFolder("folder");
    struct Case {
        std::u16string first;
        std::u16string second;
        bool same;
    };
    // The files must exist: "gone.cfg" compared with itself is not the same file, and neither is
    // an empty path.
    std::vector<Case> cases = {
        {tree.Path("plan.cfg"), tree.Path("plan.cfg"), true},
        {tree.Path("plan.cfg"), tree.Path("folder/../plan.cfg"), true},
        {tree.Path("plan.cfg"), tree.Path("./plan.cfg"), true},
        {tree.Path("plan.cfg"), tree.Path("other.cfg"), false},
        {tree.Path("gone.cfg"), tree.Path("gone.cfg"), false},
        {tree.Path("plan.cfg"), u"", false},
    };
    // The link case is added only where links can be made, so the case indices printed on failure
    // change with the platform.
    if (kSymbolicLinks) {
        tree.MakeLink("link.cfg", "plan.cfg");
        cases.push_back({tree.Path("link.cfg"), tree.Path("plan.cfg"), true});
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(SameExistingFile(cases[i].first, cases[i].second), cases[i].same) << "case " << i;
    }
}

} // namespace
} // namespace rze
