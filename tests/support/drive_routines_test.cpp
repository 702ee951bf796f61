/*
 * Checks the drive-readiness and existence helpers against an in-memory file layer and a fake
 * volume. The fixture puts one folder and one file in the fake layer and binds both fakes into the
 * DriveServices that every helper takes. The fake layer counts each look at an entry, and the fake
 * volume records each root it is asked about, so the tests can check the order of the work as well
 * as its results.
 */
#include "fake_drives.h"
#include "support/drive_routines.h"

#include <gtest/gtest.h>

namespace rze {
namespace {

using testing::FakeFileSystem;
using testing::FakePath;
using testing::FakeVolumes;

class DriveRoutinesTest : public ::testing::Test {
protected:
    DriveRoutinesTest() {
        files.folders.insert(FakePath(u"/media/usb"));
        files.files.insert(FakePath(u"/media/usb/plan.cfg"));
    }

    FakeFileSystem files;
    FakeVolumes volumes;
    DriveServices drives{files, volumes};
};

TEST_F(DriveRoutinesTest, DriveNotReadyMakesEveryTestFalseWithoutLookingAtTheEntry) {
    volumes.ready = false;
    EXPECT_FALSE(DriveIsReady(drives, FakePath(u"/media/usb/plan.cfg")));
    EXPECT_FALSE(FileExistsOnReadyDrive(drives, FakePath(u"/media/usb/plan.cfg")));
    EXPECT_FALSE(DirectoryExistsOnReadyDrive(drives, FakePath(u"/media/usb")));
    EXPECT_FALSE(FileExistsOnReadyDrive(drives, u"plan.cfg"));
    // A count of zero shows that the helpers ask the volume first and return false before they
    // touch the entry.
    EXPECT_EQ(files.looks, 0);
}

TEST_F(DriveRoutinesTest, VolumeLabelIsClearedWhenTheVolumeCannotBeRead) {
    std::u16string label = u"stale";
    volumes.ready = false;
    EXPECT_FALSE(VolumeLabelOf(drives, FakePath(u"/media/usb"), label));
    // If the label cannot be read, the output is overwritten with the empty string, so the old
    // "stale" text does not survive.
    EXPECT_EQ(label, u"");

    volumes.ready = true;
    volumes.label = u"USB STICK";
    EXPECT_TRUE(VolumeLabelOf(drives, FakePath(u"/media/usb"), label));
    EXPECT_EQ(label, u"USB STICK");
}

TEST_F(DriveRoutinesTest, MissingEntryOnReadyDriveLeavesTheDriveReady) {
    // Readiness depends only on the volume answering, so a path through folders that do not exist
    // still counts as a ready drive.
    EXPECT_TRUE(DriveIsReady(drives, FakePath(u"/media/usb/none/deeper/x.cfg")));
    EXPECT_FALSE(FileExistsOnReadyDrive(drives, FakePath(u"/media/usb/none/deeper/x.cfg")));
    EXPECT_FALSE(DirectoryExistsOnReadyDrive(drives, FakePath(u"/media/usb/none")));
}

TEST_F(DriveRoutinesTest, FileAndFolderAreToldApart) {
    EXPECT_TRUE(FileExistsOnReadyDrive(drives, FakePath(u"/media/usb/plan.cfg")));
    EXPECT_FALSE(DirectoryExistsOnReadyDrive(drives, FakePath(u"/media/usb/plan.cfg")));
    EXPECT_TRUE(DirectoryExistsOnReadyDrive(drives, FakePath(u"/media/usb")));
    EXPECT_FALSE(FileExistsOnReadyDrive(drives, FakePath(u"/media/usb")));
}

TEST_F(DriveRoutinesTest, RelativePathIsTestedOnTheCurrentFoldersVolume) {
    files.current_folder = FakePath(u"/media/usb");
    // The fake's FullPath joins current_folder, its separator and the name, so "plan.cfg" becomes
    // "/media/usb/plan.cfg", which is in the file set.
    EXPECT_TRUE(FileExistsOnReadyDrive(drives, u"plan.cfg"));
    ASSERT_FALSE(volumes.roots.empty());
#ifdef _WIN32
    EXPECT_EQ(volumes.roots.back(), u"D:\\"); // the root of the current folder's drive
#else
    // On POSIX the volume is asked about the whole resolved path, which matches VolumeRootOf
    // returning a POSIX path unchanged.
    EXPECT_EQ(volumes.roots.back(), u"/media/usb/plan.cfg");
#endif
}

} // namespace
} // namespace rze
