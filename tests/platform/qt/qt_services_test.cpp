/*
 * Tests the Qt-backed services against the real system. The special folders are resolved from
 * HOME, XDG_CONFIG_HOME and user-dirs.dirs inside a temporary tree, and the folders they name are
 * never created. Volume labels come from QtVolumeQuery, and the drive routines join StdFileSystem
 * with that query. Screen info is read from the offscreen platform. SpecialFoldersTest points HOME
 * at the tree and clears XDG_CONFIG_HOME before each case, and its ScopedEnvironment restores both
 * afterwards.
 */
#include "common/scoped_environment.h"
#include "common/temp_tree.h"
#include "platform/qt/qt_screen_info.h"
#include "platform/qt/qt_special_folders.h"
#include "platform/qt/qt_volume_query.h"
#include "platform/std_file_system.h"
#include "support/drive_routines.h"
#include "support/folder_creation.h"
#include "support/known_folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace rze {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironment;
using testing::TempTree;

// Qt's folders and volumes serve the program on the desktops without the Windows services; on
// Windows it takes the shell's known folders and the system's volume calls, tested with the
// Windows platform services. There are no HOME, XDG folders or setenv there.
#ifndef _WIN32

// Points HOME and XDG_CONFIG_HOME into a temporary tree and restores them afterwards.
class SpecialFoldersTest : public ::testing::Test {
protected:
    // Unsetting XDG_CONFIG_HOME means every case that does not set it gets the fallback under
    // HOME.
    SpecialFoldersTest() {
        tree.MakeFolder("home");
        Set("HOME", fs::path(tree.Path("home")).string());
        environment_.Unset("XDG_CONFIG_HOME");
    }

    void Set(const char* name, const std::string& value) { environment_.Set(name, value); }

    TempTree tree;
    QtSpecialFolders folders;

private:
    ScopedEnvironment environment_;
};

TEST_F(SpecialFoldersTest, LocalAppDataIsTheConfigHomeAndIsNeverCreated) {
    const std::string config = fs::path(tree.Path("config")).string();
    Set("XDG_CONFIG_HOME", config);
    // The folder is given with a trailing slash, and asking for it must not create it.
    EXPECT_EQ(LocalAppDataFolder(folders), tree.Path("config") + u"/");
    EXPECT_FALSE(fs::exists(config));
}

TEST_F(SpecialFoldersTest, LocalAppDataFallsBackToDotConfigUnderHome) {
    EXPECT_EQ(LocalAppDataFolder(folders), tree.Path("home/.config") + u"/");
    // The missing .config folder is still the answer, and it stays missing.
    EXPECT_FALSE(fs::exists(tree.root() / "home/.config"));
}

TEST_F(SpecialFoldersTest, DocumentsFolderIsUnderHomeAndIsNeverCreated) {
    EXPECT_EQ(DocumentsFolder(folders), tree.Path("home/Documents") + u"/");
    EXPECT_FALSE(fs::exists(tree.root() / "home/Documents"));
}

TEST_F(SpecialFoldersTest, DocumentsFolderFollowsTheUserDirsFile) {
    tree.MakeFolder("home/.config");
    // $HOME in the file must expand to the tree's home, so the answer is home/Papers, not
    // home/Documents.
    std::ofstream(tree.root() / "home/.config/user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    EXPECT_EQ(DocumentsFolder(folders), tree.Path("home/Papers") + u"/");
}

TEST(QtVolumeQueryTest, VolumeOfTheNearestExistingFolderIsReady) {
    TempTree tree;
    const QtVolumeQuery volumes;
    // An existing folder has a label. So does a path whose folders do not exist yet, because the
    // nearest existing folder above it is used. An empty path and a relative path have none.
    EXPECT_TRUE(volumes.Label(tree.Path()).has_value());
    EXPECT_TRUE(volumes.Label(tree.Path("missing/deeper/x.cfg")).has_value());
    EXPECT_FALSE(volumes.Label(u"").has_value());
    EXPECT_FALSE(volumes.Label(u"relative/x.cfg").has_value());
}

TEST(QtDriveServicesTest, RoutinesOnTheRealVolumes) {
    TempTree tree;
    tree.MakeFile("plan.cfg");
    StdFileSystem files;
    const QtVolumeQuery volumes;
    // The routines see the real files through StdFileSystem and the volumes through QtVolumeQuery.
    const DriveServices drives{files, volumes};
    EXPECT_TRUE(FileExistsOnReadyDrive(drives, tree.Path("plan.cfg")));
    EXPECT_FALSE(DirectoryExistsOnReadyDrive(drives, tree.Path("plan.cfg")));
    // The path is missing, but its volume is there, so the drive still counts as ready.
    EXPECT_TRUE(DriveIsReady(drives, tree.Path("none/x.cfg")));
    EXPECT_TRUE(EnsureFileFolder(drives, tree.Path("Vessik/RiriZazozErozide/Settings.ini")));
    // EnsureFileFolder created every missing folder on the file's path.
    EXPECT_TRUE(DirectoryExistsOnReadyDrive(drives, tree.Path("Vessik/RiriZazozErozide")));
}

#endif // _WIN32

// Relies on the offscreen platform, which offers exactly one screen.
TEST(QtScreenInfoTest, OffscreenPlatformHasOneMonitor) {
    const QtScreenInfo screens;
    ASSERT_EQ(screens.MonitorCount(), 1);
    const ScreenRect work = screens.PrimaryWorkArea();
    const ScreenRect all = screens.VirtualScreen();
    EXPECT_GT(work.right, work.left);
    EXPECT_GT(work.bottom, work.top);
    // The virtual screen must contain the work area horizontally.
    EXPECT_LE(all.left, work.left);
    EXPECT_GE(all.right, work.right);
}

} // namespace
} // namespace rze
