/*
 * Tests for the settings store, which keeps window placement and the settings file name in an INI
 * file with a FORM and an OPTIONS section and CRLF line endings. Reading falls back to the
 * caller's defaults key by key, and a missing file gives all the defaults. Writing changes only
 * its five keys and keeps every other line as it was. A failed write throws an Error whose message
 * names the path. Each test works in its own temporary folder.
 */
#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "shell/settings_store.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace rze {
namespace {

using testing::FailingFileOps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Each helper appends its fixed tail directly to the folder it is given, so the folder must
// already end in a separator.
TEST(SettingsPaths, AreFormedUnderTheGivenFolders) {
    EXPECT_EQ(SettingsFilePath(u"/home/ann/.local/share/"),
              u"/home/ann/.local/share/Vessik/RiriZazozErozide/Settings.ini");
    EXPECT_EQ(DefaultSettingsFN(u"/home/ann/Documents/"),
              u"/home/ann/Documents/Oru8_RadioFreq.cfg");
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // A window left of and above the primary monitor.
    const StoredSettings stored_{-8, -31, 1024, 768, u"/home/ann/Documents/Oru8_RadioFreq.cfg"};
    // Every field differs from stored_, so a test can tell a value read from the file from a
    // fallback.
    const StoredSettings defaults_{0, 0, 535, 435, u"/docs/Oru8_RadioFreq.cfg"};
    // The exact bytes of a write into an empty file: FORM with Left, Top, Width and Height in that
    // order, then OPTIONS with SettingsFN.
    const std::string stored_text_ = "[FORM]\r\nLeft=-8\r\nTop=-31\r\nWidth=1024\r\nHeight=768\r\n"
                                     "[OPTIONS]\r\nSettingsFN=/home/ann/Documents/"
                                     "Oru8_RadioFreq.cfg\r\n";

    // folder_ is declared before file_ and path_ because members are built in declaration order,
    // and both of those derive from it.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "Settings.ini";
    std::u16string path_ = file_.u16string();
};

TEST_F(SettingsStoreTest, FirstWriteCreatesTheFiveKeysInOrder) {
    WriteStoredSettings(path_, stored_);
    EXPECT_EQ(ReadBytes(file_), stored_text_);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), stored_);
}

TEST_F(SettingsStoreTest, RewriteKeepsEverythingElse) {
    // The section name is lower case, width is in hex, and the file holds a comment, a foreign
    // section, an unknown key and a blank line.
    WriteBytes(file_, "; mine\r\n[Extra]\r\nA = 1\r\n[form]\r\nwidth=0x300\r\nKeep=yes\r\n\r\n"
                      "[OPTIONS]\r\nSettingsFN=\r\nMore=2\r\n");
    WriteStoredSettings(path_, stored_);
    // The [form] header matches FORM. Width is replaced where it stood and its key name is
    // normalized. The missing keys are appended after the section's last key, before the blank
    // line. The empty SettingsFN is filled in.
    EXPECT_EQ(ReadBytes(file_),
              "; mine\r\n[Extra]\r\nA = 1\r\n[form]\r\nWidth=1024\r\nKeep=yes\r\nLeft=-8\r\n"
              "Top=-31\r\nHeight=768\r\n\r\n[OPTIONS]\r\n"
              "SettingsFN=/home/ann/Documents/Oru8_RadioFreq.cfg\r\nMore=2\r\n");
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), stored_);
}

TEST_F(SettingsStoreTest, MissingFileGivesTheDefaults) {
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), defaults_);
}

TEST_F(SettingsStoreTest, EachUnreadableKeyTakesItsOwnDefault) {
    WriteBytes(file_, "[FORM]\r\nLeft=$10\r\nTop=abc\r\nWidth=100\r\nHeight=12px\r\n"
                      "[OPTIONS]\r\nSettingsFN=\r\n");
    // Left=$10 is read as hex 16. Top=abc falls back to 0, and Height=12px falls back to 435. The
    // empty SettingsFN is kept as empty and does not take the default path.
    const StoredSettings expected{16, 0, 100, 435, u""};
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), expected);
}

TEST_F(SettingsStoreTest, ReadOnlyFileFailsWithThePathUntilWritable) {
    WriteBytes(file_, stored_text_);
    ::chmod(file_.c_str(), 0444);
    StoredSettings moved = stored_;
    moved.left = 100;
    try {
        WriteStoredSettings(path_, moved);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path_);
    }
    // The failed write leaves the file byte for byte unchanged.
    EXPECT_EQ(ReadBytes(file_), stored_text_);

    ::chmod(file_.c_str(), 0644);
    // Once the file is writable again, the same store writes without needing a reset.
    WriteStoredSettings(path_, moved);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), moved);
}

TEST_F(SettingsStoreTest, FailingKeyLeavesTheKeysBeforeItWritten) {
    // The third replacement of the file (Width) fails.
    const FailingFileOps ops(FailingFileOps::Step::kRename, 3);
    // Each key is committed by its own file replacement, so a failure on Width keeps the Left and
    // Top already written.
    EXPECT_THROW(WriteStoredSettings(path_, stored_, ops), Error);
    EXPECT_EQ(ReadBytes(file_), "[FORM]\r\nLeft=-8\r\nTop=-31\r\n");
    // The failed replacement leaves no temporary file in the folder.
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Settings.ini"});

    WriteStoredSettings(path_, stored_);
    EXPECT_EQ(ReadBytes(file_), stored_text_);
}

TEST_F(SettingsStoreTest, MissingFolderFails) {
    // A plain file takes the place of the first folder that SettingsFilePath puts under the base,
    // so that folder cannot exist.
    WriteBytes(folder_ / "Vessik", "not a folder");
    // Appending "" gives the trailing separator that SettingsFilePath expects.
    const std::u16string path = SettingsFilePath((folder_.operator/("")).u16string());
    try {
        WriteStoredSettings(path, stored_);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path);
    }
}

} // namespace
} // namespace rze
