// Failing platforms under the real main window: file calls that fail while Save writes a
// frequency list file or while closing writes the settings, a full disk, a settings folder that
// cannot be made and a clipboard that cannot be opened. Each command ends with its error box,
// the files it had not finished keep their previous bytes, and no temporary file stays behind.
#include "channel_plan/channel_table.h"
#include "channel_plan/text_routines.h"
#include "common/command_names.h"
#include "common/failing_file_ops.h"
#include "common/log_text.h"
#include "common/startup_fixture.h"
#include "shell/window/log_memo.h"

#include <QAction>
#include <QPlainTextEdit>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Error texts in test messages as text rather than code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace rze::testing {
namespace {

namespace fs = std::filesystem;
using Step = FailingFileOps::Step;

// Every line of a frequency list file is 15 bytes ("L1:461.0250,A" and CR LF); writing one
// line per call makes Save take 27 writes.
constexpr std::size_t kLineBytes = 15;
constexpr int kLinesPerFile = 27;

// A frequency list file as an earlier save left it, different from anything saved here.
std::string PreviousPlan() {
    std::string bytes;
    for (const char bank : {'L', 'M', 'H'}) {
        for (int channel = 1; channel <= 9; ++channel) {
            // Appended piece by piece: GCC 12 misreads a literal + a temporary string as
            // overlapping when optimising.
            bytes += bank;
            bytes += std::to_string(channel);
            bytes += ":45";
            bytes += std::to_string(channel);
            bytes += ".5000,A\r\n";
        }
    }
    return bytes;
}

class FaultInjectionTest : public StartupTest {
protected:
    // Starts the window with these file calls behind Save and the settings. Destroying the
    // window sends it no close event and so writes nothing: `ops` may end before the window.
    TfRiri_UHF_Radio& StartWith(const FileOps& ops) {
        file_ops_ = &ops;
        return Start();
    }
};

// Save onto an existing file, failing at one file call.
struct SaveFault {
    const char* name;
    Step step;
    int nth;
    int error;
    const char* shown;
};

void PrintTo(const SaveFault& fault, std::ostream* out) {
    *out << fault.name;
}

class SaveFaultTest : public FaultInjectionTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaultTest, KeepsThePreviousFileAndTheSaveCanBeRepeated) {
    const SaveFault& fault = GetParam();
    FailingFileOps ops(fault.step, fault.nth, fault.error);
    ops.bytes_per_write = kLineBytes;
    const fs::path plan = Document("plan.cfg");
    const QString plan_text = QString::fromStdString(plan.string());
    WriteBytes(plan, PreviousPlan());
    StartWith(ops);

    dialogs_.Choose(plan_text);
    RunCommandNamed(*window_, "Save1");

    EXPECT_EQ(errors_.shown, QStringList{fault.shown});
    EXPECT_EQ(ReadBytes(plan), PreviousPlan());
    EXPECT_EQ(Entries(documents_.path()), std::vector<std::string>{"plan.cfg"});
    EXPECT_EQ(window_->StatusText(), "Save frequencies to " + plan_text);
    EXPECT_EQ(window_->SettingsFN, U16(plan));

    // The window carries on: the same save now goes through.
    dialogs_.Choose(plan_text);
    RunCommandNamed(*window_, "Save1");
    EXPECT_EQ(errors_.shown.size(), 1);
    EXPECT_EQ(window_->StatusText(), "Frequency list saved to " + plan_text);
    const std::string saved = ReadBytes(plan);
    EXPECT_EQ(saved.size(), kLineBytes * kLinesPerFile);
    EXPECT_TRUE(saved.starts_with("L1:464.6000,A\r\n")) << saved;
    EXPECT_EQ(Entries(documents_.path()), std::vector<std::string>{"plan.cfg"});
}

INSTANTIATE_TEST_SUITE_P(
    FaultInjection, SaveFaultTest,
    ::testing::Values(
        SaveFault{"FirstWrite", Step::kWrite, 1, EIO, "I/O error 5."},
        SaveFault{"MiddleWriteFileTooLarge", Step::kWrite, 14, EFBIG, "I/O error 27."},
        SaveFault{"LastWrite", Step::kWrite, kLinesPerFile, EIO, "I/O error 5."},
        SaveFault{"DiskFillsOnFirstWrite", Step::kWrite, 1, ENOSPC, "Disk full."},
        SaveFault{"DiskFillsMidway", Step::kWrite, 20, ENOSPC, "Disk full."},
        SaveFault{"QuotaReachedOnLastWrite", Step::kWrite, kLinesPerFile, EDQUOT, "Disk full."},
        SaveFault{"NoRoomForTheNewFile", Step::kCreate, 1, ENOSPC, "Disk full."},
        SaveFault{"NewFileRefused", Step::kCreate, 1, EACCES, "File access denied."},
        SaveFault{"PermissionsRefused", Step::kPermissions, 1, EPERM, "File access denied."},
        SaveFault{"SyncDiskFull", Step::kSync, 1, ENOSPC, "Disk full."},
        SaveFault{"SyncIoError", Step::kSync, 1, EIO, "I/O error 5."},
        SaveFault{"CloseQuota", Step::kClose, 1, EDQUOT, "Disk full."},
        SaveFault{"RenameRefused", Step::kRename, 1, EACCES, "File access denied."},
        SaveFault{"RenameReadOnlyFileSystem", Step::kRename, 1, EROFS, "File access denied."},
        SaveFault{"RenameAcrossDevices", Step::kRename, 1, EXDEV, "I/O error 18."},
        SaveFault{"RenameNetworkUnreachable", Step::kRename, 1, ENETUNREACH, "I/O error 101."}),
    [](const ::testing::TestParamInfo<SaveFault>& info) { return std::string(info.param.name); });

// The cases above call the 27th write the last: a failure planned for a 28th never comes.
TEST_F(FaultInjectionTest, SaveWritesTheFileInTwentySevenWrites) {
    FailingFileOps ops(Step::kWrite, kLinesPerFile + 1, EIO);
    ops.bytes_per_write = kLineBytes;
    StartWith(ops);
    dialogs_.Choose(QString::fromStdString(DocumentText("plan.cfg")));
    RunCommandNamed(*window_, "Save1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(' ').toStdString();
    EXPECT_EQ(ReadBytes(Document("plan.cfg")).size(), kLineBytes * kLinesPerFile);
}

// Close with the settings write failing at one file call. The five keys are written in one
// save of the file, so a failure leaves the file as it was (or absent), never some keys new and
// others old.
struct CloseFault {
    const char* name;
    Step step;
    int error;
    bool file_existed;
};

void PrintTo(const CloseFault& fault, std::ostream* out) {
    *out << fault.name;
}

class CloseFaultTest : public FaultInjectionTest, public ::testing::WithParamInterface<CloseFault> {
protected:
    struct Values {
        std::int32_t left, top, width, height;
        std::string settings_fn;
    };

    std::optional<std::string> Stored() const {
        if (!fs::exists(SettingsFile())) {
            return std::nullopt;
        }
        return StoredSettings();
    }
};

TEST_P(CloseFaultTest, KeepsTheWindowOpenAndTheFileWholeUntilACloseSucceeds) {
    const CloseFault& fault = GetParam();
    FailingFileOps ops(fault.step, 1, fault.error);
    std::optional<std::string> before;
    if (fault.file_existed) {
        before = SettingsText(37, 53, 601, 457, DocumentText("old.cfg"));
        StoreSettings(*before);
    }
    StartWith(ops);
    // Every key gets a value other than the one stored.
    window_->move(41, 59);
    window_->resize(window_->width() + 20, window_->height() + 10);
    window_->SettingsFN = U16(Document("new.cfg"));
    const QRect frame = Frame();
    const Values now{frame.x(), frame.y(), frame.width(), frame.height(), DocumentText("new.cfg")};
    if (before) {
        ASSERT_NE(SettingsText(now.left, now.top, now.width, now.height, now.settings_fn), *before);
    }

    // The user is told why and keeps the window open (Cancel).
    EXPECT_FALSE(Close());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(errors_.shown.isEmpty());
    ASSERT_EQ(question_.close_asked.size(), 1U);
    EXPECT_EQ(QString::fromStdU16String(question_.close_asked[0]),
              "Unable to write to " + SettingsPathText() + ".");
    EXPECT_EQ(Stored(), before);
    const std::vector<std::string> settings_only{"Settings.ini"};
    EXPECT_EQ(Entries(SettingsFile().parent_path()),
              fs::exists(SettingsFile()) ? settings_only : std::vector<std::string>{});

    // The next close writes every key and closes.
    EXPECT_TRUE(Close());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(question_.close_asked.size(), 1U);
    EXPECT_EQ(Stored(), SettingsText(now.left, now.top, now.width, now.height, now.settings_fn));
    EXPECT_EQ(Entries(SettingsFile().parent_path()), settings_only);
    EXPECT_TRUE(Entries(documents_.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    FaultInjection, CloseFaultTest,
    ::testing::Values(CloseFault{"Write", Step::kWrite, EIO, true},
                      CloseFault{"NoRoomForTheNewFile", Step::kCreate, ENOSPC, true},
                      CloseFault{"DiskFull", Step::kWrite, ENOSPC, true},
                      CloseFault{"RenameRefused", Step::kRename, EACCES, true},
                      CloseFault{"Permissions", Step::kPermissions, EPERM, true},
                      CloseFault{"Sync", Step::kSync, EIO, true},
                      CloseFault{"CloseQuota", Step::kClose, EDQUOT, true},
                      CloseFault{"FirstCloseDiskFull", Step::kWrite, ENOSPC, false},
                      CloseFault{"FirstCloseRename", Step::kRename, EIO, false},
                      CloseFault{"FirstCloseNoRoom", Step::kCreate, ENOSPC, false}),
    [](const ::testing::TestParamInfo<CloseFault>& info) { return std::string(info.param.name); });

// A file stands where the settings folder should be made: start-up goes on quietly with every
// default, and each close fails without leaving anything behind.
TEST_F(FaultInjectionTest, SettingsFolderThatCannotBeMade) {
    const std::string blocker = "not a folder\n";
    WriteBytes(app_data_ / "Vessik", blocker);
    TfRiri_UHF_Radio& window = Start();

    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(' ').toStdString();
    EXPECT_EQ(window.ChProgINIFilename, SettingsPath());
    EXPECT_EQ(Frame(), QRect(0, 0, 535, 435));
    EXPECT_EQ(window.SettingsFN, U16(Document("Oru8_RadioFreq.cfg")));
    EXPECT_EQ(Row(1), u"461.0250"); // the preset
    EXPECT_EQ(Row(15), u"464.7500");
    EXPECT_EQ(window.StatusText(), "Ready...");
    EXPECT_EQ(warning_.shown, 1);
    EXPECT_TRUE(window.isVisible());

    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(Close());
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(question_.close_asked.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(QString::fromStdU16String(question_.close_asked.back()),
                  "Unable to write to " + SettingsPathText() + ".");
    }
    EXPECT_TRUE(errors_.shown.isEmpty());
    EXPECT_EQ(Entries(app_data_.path()), std::vector<std::string>{"Vessik"});
    EXPECT_TRUE(fs::is_regular_file(app_data_ / "Vessik"));
    EXPECT_EQ(ReadBytes(app_data_ / "Vessik"), blocker);
    EXPECT_TRUE(Entries(documents_.path()).empty());
}

// Import reads the clipboard before it changes the table; nothing moves.
TEST_F(FaultInjectionTest, ClipboardThatCannotBeOpened) {
    const std::string settings = SettingsText(37, 53, 601, 457, DocumentText("gone.cfg"));
    StoreSettings(settings);
    TfRiri_UHF_Radio& window = Start();
    const std::u16string settings_fn = window.SettingsFN;
    const QString log = PlainLogText(window.LogMemo());
    ASSERT_EQ(Row(1), u"461.0250");
    std::vector<std::u16string> rows;
    for (int row = 1; row <= kLastChannelRow; ++row) {
        rows.push_back(Row(row));
    }

    clipboard_.fails = true;
    RunCommandNamed(*window_, "Import1");

    EXPECT_EQ(errors_.shown, QStringList{"Cannot open clipboard: Access is denied."});
    for (int row = 1; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(Row(row), rows[static_cast<std::size_t>(row - 1)]) << "row " << row;
        EXPECT_EQ(window.Cells().Cell(0, row), u" CH " + IntToZeroPadded(row, 2)) << "row " << row;
    }
    EXPECT_EQ(window.SettingsFN, settings_fn);
    // Start-up's text is replaced by the command's own: none, as the error box tells the error.
    EXPECT_EQ(window.StatusText(), "");
    // The Log keeps what the error box said once it is closed.
    EXPECT_EQ(PlainLogText(window.LogMemo()),
              log + "\nNothing was imported from the clipboard: Cannot open clipboard: Access is "
                    "denied");
    EXPECT_EQ(Frame(), QRect(37, 53, 601, 457));
    EXPECT_EQ(StoredSettings(), settings);
    EXPECT_EQ(Entries(SettingsFile().parent_path()), std::vector<std::string>{"Settings.ini"});
    EXPECT_TRUE(Entries(documents_.path()).empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.HasUnsavedChanges());
}

} // namespace
} // namespace rze::testing
