#include "base/errors.h"
#include "common/failing_file_ops.h"
#include "common/temp_folder.h"
#include "profile/settings_store.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <vector>

namespace rze {
namespace {

using testing::FailingFileOps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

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
    const StoredSettings defaults_{0, 0, 535, 435, u"/docs/Oru8_RadioFreq.cfg"};
    const std::string stored_text_ = "[FORM]\r\nLeft=-8\r\nTop=-31\r\nWidth=1024\r\nHeight=768\r\n"
                                     "[OPTIONS]\r\nSettingsFN=/home/ann/Documents/"
                                     "Oru8_RadioFreq.cfg\r\n";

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
    WriteBytes(file_, "; mine\r\n[Extra]\r\nA = 1\r\n[form]\r\nwidth=0x300\r\nKeep=yes\r\n\r\n"
                      "[OPTIONS]\r\nSettingsFN=\r\nMore=2\r\n");
    WriteStoredSettings(path_, stored_);
    // "width" keeps the file's spelling.
    EXPECT_EQ(ReadBytes(file_),
              "; mine\r\n[Extra]\r\nA = 1\r\n[form]\r\nwidth=1024\r\nKeep=yes\r\nLeft=-8\r\n"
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
    const StoredSettings expected{16, 0, 100, 435, u""};
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), expected);
}

TEST_F(SettingsStoreTest, ReadOnlyFileFailsWithThePathUntilWritable) {
    WriteBytes(file_, stored_text_);
    using std::filesystem::perms;
    std::filesystem::permissions(file_, perms::owner_read | perms::group_read | perms::others_read);
    StoredSettings moved = stored_;
    moved.left = 100;
    try {
        WriteStoredSettings(path_, moved);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path_);
    }
    EXPECT_EQ(ReadBytes(file_), stored_text_);

    std::filesystem::permissions(file_, perms::owner_read | perms::owner_write | perms::group_read |
                                            perms::others_read);
    WriteStoredSettings(path_, moved);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), moved);
}

// The five keys go into the file in one save: a failure at any step of it leaves the file as
// it was, never with some keys new and some old.
TEST_F(SettingsStoreTest, AllKeysOrNone) {
    using Step = FailingFileOps::Step;
    for (const Step step :
         {Step::kCreate, Step::kWrite, Step::kSync, Step::kClose, Step::kRename}) {
        WriteBytes(file_, stored_text_);
        StoredSettings moved = stored_;
        moved.left = 100;
        moved.settings_fn = u"/elsewhere.cfg";
        const FailingFileOps ops(step, 1);
        EXPECT_THROW(WriteStoredSettings(path_, moved, ops), Error)
            << ::testing::PrintToString(step);
        EXPECT_EQ(ReadBytes(file_), stored_text_) << ::testing::PrintToString(step);
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Settings.ini"});
    }
}

TEST_F(SettingsStoreTest, OneSaveWritesAllKeys) {
    WriteBytes(file_, "[OPTIONS]\r\nSettingsFN=/old.cfg\r\n");
    const testing::RecordingFileOps ops;
    WriteStoredSettings(path_, stored_, ops);
    EXPECT_EQ(std::count(ops.calls.begin(), ops.calls.end(), "rename"), 1);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), stored_);
}

#ifndef _WIN32 // processes forked as two programs
// Two programs closing at the same moment: each close replaces the file whole, so a reader
// always finds all five values of one close, never a mix of both, and nothing is left behind.
TEST_F(SettingsStoreTest, ConcurrentClosesNeverMix) {
    const StoredSettings first{1, 2, 600, 500, u"/first.cfg"};
    const StoredSettings second{-7, -8, 900, 700, u"/second.cfg"};
    std::vector<pid_t> children;
    for (const StoredSettings* mine : {&first, &second}) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < 300; ++i) {
                try {
                    WriteStoredSettings(path_, *mine);
                } catch (const Error&) {
                    ++failures;
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    int mixed = 0;
    for (int i = 0; i < 300; ++i) {
        const StoredSettings read = ReadStoredSettings(path_, defaults_);
        mixed += read == first || read == second || read == defaults_ ? 0 : 1;
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(mixed, 0);
    const StoredSettings last = ReadStoredSettings(path_, defaults_);
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Settings.ini"});
}

#endif

// Names that the file cannot hold as they are: refused, the file as it was.
TEST_F(SettingsStoreTest, NamesThatCannotBeStored) {
    EXPECT_TRUE(CanStoreSettingsFN(u"/home/ann/caf\u00E9 \U0001F600.cfg"));
    EXPECT_TRUE(CanStoreSettingsFN(u" /spaces around/ "));
    EXPECT_TRUE(CanStoreSettingsFN(std::u16string(u"/caf") + char16_t{0xDCE9} + u".cfg"));
    EXPECT_TRUE(CanStoreSettingsFN(std::u16string(2047, u'a')));
    for (const std::u16string& name :
         {std::u16string(u"/a\nb.cfg"), std::u16string(u"/a\rb.cfg"), std::u16string(2048, u'a'),
          std::u16string(u"/a") + char16_t{0xD800} + u".cfg",
          // Bytes that spell a character in UTF-8 come back as that character.
          std::u16string(u"/") + char16_t{0xDCC3} + char16_t{0xDCA9}}) {
        EXPECT_FALSE(CanStoreSettingsFN(name)) << ::testing::PrintToString(name);
        WriteBytes(file_, stored_text_);
        StoredSettings odd = stored_;
        odd.settings_fn = name;
        EXPECT_THROW(WriteStoredSettings(path_, odd), Error);
        EXPECT_EQ(ReadBytes(file_), stored_text_);
    }
}

// A name from a system that is not UTF-8 is stored as its bytes and read back unchanged.
TEST_F(SettingsStoreTest, NameBytesThatAreNotUtf8RoundTrip) {
    StoredSettings latin = stored_;
    latin.settings_fn = std::u16string(u"/home/ann/caf") + char16_t{0xDCE9} + u".cfg";
    WriteStoredSettings(path_, latin);
    EXPECT_NE(ReadBytes(file_).find("SettingsFN=/home/ann/caf\xE9.cfg\r\n"), std::string::npos);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), latin);
}

// A hand-edited file may end its lines with CR alone: no value ever holds a line end.
TEST_F(SettingsStoreTest, LinesEndAtCrToo) {
    WriteBytes(file_, "[FORM]\rLeft=-8\rTop=-31\nWidth=1024\r\nHeight=768\r[OPTIONS]\r"
                      "SettingsFN=/home/ann/Documents/Oru8_RadioFreq.cfg\r/more\r");
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), stored_);
    StoredSettings moved = stored_;
    moved.top = 5;
    WriteStoredSettings(path_, moved);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), moved);
    EXPECT_NE(ReadBytes(file_).find("Oru8_RadioFreq.cfg\r\n/more\r"), std::string::npos);
}

// Not a settings file: a FIFO or a folder is never waited on, a file beyond 1 MB not read.
TEST_F(SettingsStoreTest, WhatIsNoSettingsFileGivesTheDefaults) {
#ifndef _WIN32 // no FIFOs in the file system there
    ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), defaults_);
    std::filesystem::remove(file_);
#endif
    std::filesystem::create_directory(file_);
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), defaults_);
    EXPECT_THROW(WriteStoredSettings(path_, stored_), Error);
    std::filesystem::remove(file_);
    WriteBytes(file_, stored_text_ + std::string(1024 * 1024, ';'));
    EXPECT_EQ(ReadStoredSettings(path_, defaults_), defaults_);
    EXPECT_THROW(WriteStoredSettings(path_, stored_), Error);
}

TEST_F(SettingsStoreTest, MissingFolderFails) {
    WriteBytes(folder_ / "Vessik", "not a folder");
    const std::u16string path = SettingsFilePath((folder_.operator/("")).u16string());
    try {
        WriteStoredSettings(path, stored_);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path);
    }
}

// The message stays one line, whatever the folder's name holds.
TEST_F(SettingsStoreTest, FailureShowsControlCharactersEscaped) {
    const std::u16string folder = (folder_ / "missing\nfolder").u16string();
    try {
        WriteStoredSettings(folder + u"/Settings.ini", stored_);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + (folder_ / "missing\\nfolder").u16string() +
                                   u"/Settings.ini");
    }
}

} // namespace
} // namespace rze
