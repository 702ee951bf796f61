// The recent files in the settings file's section RECENT.
#include "common/temp_folder.h"
#include "profile/recent_files_store.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(RecentFilesStore, WritesFiveKeysAfterTheOtherSectionsAndReadsThemBack) {
    TempFolder folder;
    const auto path = folder.path() / "Settings.ini";
    WriteBytes(path, "[FORM]\r\nLeft=3\r\n");
    const std::vector<std::u16string> files = {u"/a/one.cfg", u"/b/two\ncfg", u"/c/three.cfg"};
    ASSERT_TRUE(WriteRecentFiles(path.u16string(), files));
    // A name with a line break is left out; the keys after the last file are emptied.
    EXPECT_EQ(ReadBytes(path), "[FORM]\r\nLeft=3\r\n[RECENT]\r\nFile1=/a/one.cfg\r\n"
                               "File2=/c/three.cfg\r\nFile3=\r\nFile4=\r\nFile5=\r\n");
    EXPECT_EQ(ReadRecentFiles(path.u16string()),
              (std::vector<std::u16string>{u"/a/one.cfg", u"/c/three.cfg"}));
}

TEST(RecentFilesStore, ReadingDropsRepeatsAndEmptyKeys) {
    TempFolder folder;
    const auto path = folder.path() / "Settings.ini";
    WriteBytes(path, "[recent]\r\nfile1=/x.cfg\r\nFile2=\r\nFile3=/x.cfg\r\nFile4=/y.cfg\r\n");
    EXPECT_EQ(ReadRecentFiles(path.u16string()),
              (std::vector<std::u16string>{u"/x.cfg", u"/y.cfg"}));
    EXPECT_TRUE(ReadRecentFiles((folder.path() / "missing.ini").u16string()).empty());
}

} // namespace
} // namespace rze
