// File > Versions...: the versions Save kept of the current plan, listed with what they change in
// the table, shown beside the table as Compare shows a file, and restored as one undo step.
#include "channel_plan/channel_table.h"
#include "common/command_names.h"
#include "common/fake_services.h"
#include "common/log_text.h"
#include "shell/dialogs/versions_dialog.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/window/main_window.h"
#include "support/plan_versions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace rze::testing {
namespace {

// Answers as the user would in the dialog, and remembers what it listed.
class FakeVersionsQuestion final : public VersionsQuestion {
public:
    std::optional<VersionChoice> Ask(QWidget* /*parent*/, const QString& plan,
                                     const std::vector<VersionEntry>& entries) override {
        ++asked;
        asked_plan = plan;
        listed = entries;
        return answer;
    }

    std::optional<VersionChoice> answer;
    int asked = 0;
    QString asked_plan;
    std::vector<VersionEntry> listed;
};

class VersionsWindowTest : public ::testing::Test, public FakeWindowServices {
public:
    VersionsWindowTest()
        : versions_(data_.path().toStdU16String()),
          window_({.file_dialogs = dialogs_,
                   .errors = errors_,
                   .clipboard = clipboard_,
                   .unsaved_changes = &question_,
                   .versions = &versions_,
                   .versions_question = &versions_question_}) {
        WriteLabels(window_.Cells());
    }

    QString Plan() const { return QDir::toNativeSeparators(plans_.filePath("site.cfg")); }

    // Types `frequency` into row 1 and saves the table over the plan. With one channel, Save
    // writes row 1 as M1.
    void SaveWith(const std::u16string& frequency) {
        SetRowText(window_.Cells(), 1, frequency);
        dialogs_.Choose(Plan());
        RunCommandNamed(window_, "Save1");
    }
    // The plan saved three times: versions 1 (462.5000) and 2 (462.5250) are kept.
    void SaveThreeTimes() {
        SaveWith(u"462.5000");
        SaveWith(u"462.5250");
        SaveWith(u"462.5500");
        ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
        window_.LogMemo().clear();
    }
    QStringList LogLines() const {
        return PlainLogText(window_.LogMemo()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Each row's mark of a difference, row 1 first.
    QStringList DifferenceMarks() const {
        QStringList marks;
        const QAbstractItemModel* model = window_.Grid().model();
        for (int row = 1; row <= 27; ++row) {
            marks << model->data(model->index(row, 1), ChannelGridModel::kRowMarkRole).toString();
        }
        return marks;
    }

    QTemporaryDir data_;
    QTemporaryDir plans_;
    VersionStore versions_;
    FakeVersionsQuestion versions_question_;
    TfRiri_UHF_Radio window_;
};

TEST_F(VersionsWindowTest, ListsTheEarlierVersionsNewestFirstWithWhatTheyChange) {
    SaveThreeTimes();
    RunCommandNamed(window_, "Versions1");

    EXPECT_EQ(versions_question_.asked, 1);
    EXPECT_EQ(versions_question_.asked_plan, Plan());
    ASSERT_EQ(versions_question_.listed.size(), 2U);
    EXPECT_EQ(versions_question_.listed[0].number, 2);
    EXPECT_EQ(versions_question_.listed[1].number, 1);
    // What restoring each would change in the table, as Compare says it.
    EXPECT_EQ(versions_question_.listed[0].changes, QStringLiteral("M1: 462.5500 -> 462.5250"));
    EXPECT_EQ(versions_question_.listed[1].changes, QStringLiteral("M1: 462.5500 -> 462.5000"));
    EXPECT_FALSE(versions_question_.listed[0].kept.isEmpty());
    // Closing the list changes nothing.
    EXPECT_EQ(RowText(window_.Cells(), 1), u"462.5500");
    EXPECT_FALSE(window_.HasUnsavedChanges());
    EXPECT_TRUE(LogLines().isEmpty());
}

// Showing a version says and marks what Compare says and marks for a file of its bytes.
TEST_F(VersionsWindowTest, ShowingAVersionMarksItsDifferencesAsCompareDoes) {
    SaveThreeTimes();
    versions_question_.answer = VersionChoice{2, VersionAction::kShow};
    RunCommandNamed(window_, "Versions1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    const QString version = QStringLiteral("version 2 of ") + Plan();
    const QStringList shown_log = LogLines();
    ASSERT_EQ(shown_log.size(), 2) << shown_log.join(u'\n').toStdString();
    EXPECT_EQ(shown_log[0], QStringLiteral("Compared the table (as it would be saved) with ") +
                                version + QStringLiteral(": 1 channel differs"));
    EXPECT_EQ(shown_log[1], QStringLiteral("  M1: 462.5500 -> 462.5250"));
    EXPECT_EQ(window_.StatusText(), QStringLiteral("1 channel differs from ") + version +
                                        QStringLiteral(": see the Log"));
    const QStringList shown_marks = DifferenceMarks();
    EXPECT_TRUE(shown_marks[0].contains(QStringLiteral("M1: 462.5500 -> 462.5250")));

    const QString copy = QDir::toNativeSeparators(plans_.filePath("version2.cfg"));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(versions_.Bytes(Plan().toStdU16String(), 2)));
    file.close();
    window_.LogMemo().clear();
    dialogs_.Choose(copy);
    RunCommandNamed(window_, "Compare1");
    const QStringList compared_log = LogLines();
    ASSERT_EQ(compared_log.size(), shown_log.size());
    EXPECT_EQ(compared_log.mid(1), shown_log.mid(1));
    EXPECT_EQ(DifferenceMarks(), shown_marks);
    // The table is not changed.
    EXPECT_EQ(RowText(window_.Cells(), 1), u"462.5500");
    EXPECT_FALSE(window_.HasUnsavedChanges());
}

TEST_F(VersionsWindowTest, RestoringIsOneStepThatUndoTakesBack) {
    SaveThreeTimes();
    versions_question_.answer = VersionChoice{1, VersionAction::kRestore};
    RunCommandNamed(window_, "Versions1");
    ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();

    EXPECT_EQ(RowText(window_.Cells(), 1), u"462.5000");
    EXPECT_EQ(window_.Document().Path(), Plan().toStdU16String());
    EXPECT_TRUE(window_.HasUnsavedChanges());
    EXPECT_TRUE(window_.StatusText().startsWith(QStringLiteral("Version 1 of ")));

    RunCommandNamed(window_, "Undo1");
    EXPECT_EQ(window_.StatusText(), QStringLiteral("Undone: Restore Version 1"));
    EXPECT_EQ(RowText(window_.Cells(), 1), u"462.5500");
    EXPECT_FALSE(window_.HasUnsavedChanges());
    RunCommandNamed(window_, "Redo1");
    EXPECT_EQ(RowText(window_.Cells(), 1), u"462.5000");
    EXPECT_EQ(window_.Document().Path(), Plan().toStdU16String());
}

// Without a kept version the status line says why, and no list is shown.
TEST_F(VersionsWindowTest, APlanWithoutVersionsSaysSo) {
    struct Case {
        const char* name;
        int saves;
        QString status;
    };
    const std::vector<Case> cases = {
        {"never saved", 0,
         QStringLiteral(
             "The table is not saved as a file yet, so no earlier version of it is kept.")},
        {"saved once as a new file", 1,
         QStringLiteral("No earlier version of ") + Plan() + QStringLiteral(" is kept.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int save = 0; save < c.saves; ++save) {
            SaveWith(u"462.5000");
        }
        RunCommandNamed(window_, "Versions1");
        EXPECT_EQ(versions_question_.asked, 0);
        EXPECT_EQ(window_.StatusText(), c.status);
        EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    }
}

// A kept plan the reader refuses is listed with the reader's error, and showing it reports the
// error without marking anything.
TEST_F(VersionsWindowTest, AVersionThatCannotBeReadIsListedWithItsError) {
    QFile file(Plan());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("L1:abc,A\r\n");
    file.close();
    SaveWith(u"462.5000");
    versions_question_.answer = VersionChoice{1, VersionAction::kShow};
    RunCommandNamed(window_, "Versions1");

    const QString error = QStringLiteral("'abc' is not a valid floating point value");
    ASSERT_EQ(versions_question_.listed.size(), 1U);
    EXPECT_EQ(versions_question_.listed[0].changes, error);
    // The error box ends the sentence.
    EXPECT_EQ(errors_.shown, QStringList{error + QLatin1Char('.')});
    EXPECT_EQ(DifferenceMarks().join(QString()), QString());
}

// The dialog itself: the newest version is chosen at first; Show and Restore end it with the
// version chosen, Close with none.
TEST(VersionsDialogTest, ButtonsEndItWithTheChosenVersion) {
    const std::vector<VersionEntry> entries = {{7, "14/12/2026 21:04", "M1: 462.5500 -> 462.5250"},
                                               {3, "14/12/2026 20:58", "L1: (none) -> 461.0250"}};
    struct Case {
        int row;
        const char* button;
        std::optional<VersionChoice> choice;
    };
    const std::vector<Case> cases = {
        {0, "Show", VersionChoice{7, VersionAction::kShow}},
        {1, "Show", VersionChoice{3, VersionAction::kShow}},
        {1, "Restore", VersionChoice{3, VersionAction::kRestore}},
        {0, "Close", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on row " + std::to_string(c.row));
        VersionsDialog dialog(QStringLiteral("/media/stick/site.cfg"), entries);
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("Versions"));
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel& model = *list->model();
        ASSERT_EQ(model.rowCount(), 2);
        EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("L1: (none) -> 461.0250"));
        EXPECT_EQ(list->currentIndex().row(), 0);
        list->setCurrentIndex(model.index(c.row, 0));
        dialog.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(dialog.result(), c.choice ? QDialog::Accepted : QDialog::Rejected);
        ASSERT_EQ(dialog.Choice().has_value(), c.choice.has_value());
        if (c.choice) {
            EXPECT_EQ(dialog.Choice()->number, c.choice->number);
            EXPECT_EQ(dialog.Choice()->action, c.choice->action);
        }
    }
}

} // namespace
} // namespace rze::testing
