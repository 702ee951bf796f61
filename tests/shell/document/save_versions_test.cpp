// Before Save replaces a plan, the plan as it stood is kept as a version in the store; a store
// that cannot be written leaves Save working and says so in the Log.
#include "common/command_names.h"
#include "common/failing_file_ops.h"
#include "common/fake_services.h"
#include "common/log_text.h"
#include "common/window_fixture.h"
#include "support/plan_versions.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace rze::testing {
namespace {

const QByteArray kOldPlan = "L1:461.0250,A\r\nL2:461.0750,A\r\n";

class SaveVersionsTest : public ::testing::Test, public FakeWindowServices {
public:
    explicit SaveVersionsTest(const FileOps& store_ops = SystemFileOps())
        : versions_(data_.path().toStdU16String(), store_ops),
          window_({.file_dialogs = dialogs_,
                   .errors = errors_,
                   .clipboard = clipboard_,
                   .unsaved_changes = &question_,
                   .versions = &versions_}) {
        WriteLabels(window_.Cells());
    }

    QString PathOf(const char* name) const {
        return QDir::toNativeSeparators(plans_.filePath(name));
    }
    // Saves the table, as the user typed it, over `name`.
    void SaveOver(const char* name) {
        SetRowText(window_.Cells(), 1, u"462.5000");
        dialogs_.Choose(PathOf(name));
        RunCommandNamed(window_, "Save1");
    }
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WritePlan(const char* name) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kOldPlan), kOldPlan.size());
    }

    QTemporaryDir data_;
    QTemporaryDir plans_;
    VersionStore versions_;
    TfRiri_UHF_Radio window_;
};

TEST_F(SaveVersionsTest, SaveOverAPlanKeepsItAndANewFileHasNothingToKeep) {
    WritePlan("site.cfg");
    SaveOver("site.cfg");
    SaveOver("new.cfg");

    EXPECT_TRUE(errors_.shown.isEmpty());
    EXPECT_TRUE(ReadAll(PathOf("site.cfg")).contains(":462.5000,A"));
    const VersionIndex site = versions_.List(PathOf("site.cfg").toStdU16String());
    ASSERT_EQ(site.versions.size(), 1U);
    EXPECT_EQ(versions_.Bytes(PathOf("site.cfg").toStdU16String(), 1), kOldPlan.toStdString());
    EXPECT_TRUE(versions_.List(PathOf("new.cfg").toStdU16String()).versions.empty());
    EXPECT_EQ(QDir(plans_.path()).entryList(QDir::Files), (QStringList{"new.cfg", "site.cfg"}));
}

// The store's own file cannot be made: the plan is saved all the same, and the Log says why.
class FailingStoreTest : public SaveVersionsTest {
public:
    FailingStoreTest() : SaveVersionsTest(failing_) {}
    // Made before the window and the store that use it.
    static inline FailingFileOps failing_{FailingFileOps::Step::kCreate, 1};
};

TEST_F(FailingStoreTest, SaveGoesOnAndTheLogSaysSo) {
    WritePlan("site.cfg");
    SaveOver("site.cfg");

    EXPECT_TRUE(errors_.shown.isEmpty());
    EXPECT_TRUE(ReadAll(PathOf("site.cfg")).contains(":462.5000,A"));
    EXPECT_TRUE(PlainLogText(window_.LogMemo())
                    .contains(PathOf("site.cfg") +
                              " is saved, but its earlier version could not be kept: "))
        << PlainLogText(window_.LogMemo()).toStdString();
    EXPECT_TRUE(versions_.List(PathOf("site.cfg").toStdU16String()).versions.empty());
}

} // namespace
} // namespace rze::testing
