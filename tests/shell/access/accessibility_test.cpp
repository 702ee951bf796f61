// What a screen reader finds in the editor's windows, read from Qt's accessibility tree: every
// object a person can reach has a role and a name, a marked row says why it is marked and
// which channel it is, and the status line is a notification that a reader announces.
#include "channel_plan/channel_table.h"
#include "channel_plan/row_warning.h"
#include "common/accessibility_tree.h"
#include "common/command_names.h"
#include "common/modal_answer.h"
#include "common/window_fixture.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/dialogs/manual_window.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/table/channel_grid_model.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rze::testing {
namespace {

QString Data(const char* name) {
    return QString::fromUtf8(RZE_TEST_DATA_DIR) + QLatin1Char('/') + QString::fromUtf8(name);
}

// Fails, naming the object, on every object of `window` that a person can reach and a reader
// could not name, and on the object with the focus (the cell editor is no child of the table in
// Qt's tree).
void ExpectEveryObjectNamed(QWidget& window, const char* case_name) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr) << case_name;
    int reached = 0;
    ForEachReachable(*root, [&](QAccessibleInterface& node, const QString& path) {
        ++reached;
        const QString fault = NamingFault(node);
        EXPECT_TRUE(fault.isEmpty())
            << case_name << ": " << path.toStdString() << ": " << fault.toStdString();
    });
    EXPECT_GT(reached, 2) << case_name << ": nothing to read";
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == &window) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focus);
        ASSERT_NE(node, nullptr) << case_name;
        const QString fault = NamingFault(*node);
        EXPECT_TRUE(fault.isEmpty())
            << case_name << ": the focus, " << Describe(*node).toStdString() << ": "
            << fault.toStdString();
    }
}

using Check = std::function<void(QWidget&)>;

// Runs `check` on the dialog that `ask` shows modally, from inside its loop, then closes it.
void WhileModal(const std::function<void()>& ask, const Check& check) {
    const ModalAnswer user([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
        dialog->reject();
    });
    ask();
}

// Shows a dialog made without its modal loop, checks it and closes it.
void WhileShown(QWidget& dialog, const Check& check) {
    dialog.show();
    check(dialog);
    dialog.close();
}

class AccessibilityTest : public WindowTest {
public:
    // The three kinds of marks: rows that hold no valid frequency or read short, rows off the
    // licence, rows that differ from a compared file.
    void MarkRows() {
        window_.Document().OpenPath(
            Data("licence/site_a.cfg").toStdU16String()); // M1 to M6 in rows 1-6
        SetRows({{8, u"abc"}, {9, u"462 5"}});
        dialogs_.Choose(Data("licence/plain_list.txt"));
        RunCommandNamed(window_, "LicenceList1");
        dialogs_.Choose(Data("cli/diff/gap_in_bank.cfg"));
        RunCommandNamed(window_, "Compare1");
        ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    }

    QModelIndex FrequencyCell(int row) const {
        return window_.Grid().model()->index(row, kFrequencyColumn);
    }

    // A folder of the user's with a plan in it, where the file dialogs open (under Wine the
    // drives at the top have no names, for want of volume labels).
    QString PlanFolder() {
        QFile plan(plans_.filePath(QStringLiteral("site-a.cfg")));
        EXPECT_TRUE(plan.open(QIODevice::WriteOnly));
        plan.write("L1:461.0250,A\r\n");
        return plans_.path();
    }

    QTemporaryDir plans_;

    // What a reader hears with the frequency of the row.
    QString CellDescription(int row) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window_.Grid());
        if (table == nullptr || table->tableInterface() == nullptr) {
            ADD_FAILURE() << "the table is no table to a reader";
            return {};
        }
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, kFrequencyColumn);
        if (cell == nullptr) {
            ADD_FAILURE() << "no cell in row " << row;
            return {};
        }
        return cell->text(QAccessible::Description);
    }
};

struct WindowCase {
    const char* name;
    // Shows the window over the main window, checks it while it is shown, and closes it.
    std::function<void(AccessibilityTest&, const Check&)> show;
};

// The case by its name in the test's messages.
void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.name;
}

const WindowCase kWindows[] = {
    {"main window with marked rows, the status text and the licence summary",
     [](AccessibilityTest& test, const Check& check) {
         test.MarkRows();
         test.ShowActive();
         ASSERT_FALSE(test.window_.StatusText().isEmpty());
         ASSERT_TRUE(test.window_.LicenceStatus().isVisible());
         check(test.window_);
     }},
    {"main window, Log page",
     [](AccessibilityTest& test, const Check& check) {
         // A started window always names its file.
         test.window_.Document().OpenPath(Data("licence/site_a.cfg").toStdU16String());
         test.ShowActive();
         test.window_.Log(QStringLiteral("Saved 27 channels"));
         test.Pages().setCurrentIndex(1);
         test.window_.LogMemo().setFocus();
         check(test.window_);
     }},
    {"File menu",
     [](AccessibilityTest& test, const Check& check) {
         test.ShowActive();
         auto* menu = test.window_.menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
         menu->popup(test.window_.mapToGlobal(QPoint(0, 0)));
         check(*menu);
         menu->close();
     }},
    {"Edit menu",
     [](AccessibilityTest& test, const Check& check) {
         test.ShowActive();
         auto* menu = test.window_.menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"));
         menu->popup(test.window_.mapToGlobal(QPoint(0, 0)));
         check(*menu);
         menu->close();
     }},
    {"Help menu",
     [](AccessibilityTest& test, const Check& check) {
         test.ShowActive();
         auto* menu = test.window_.menuBar()->findChild<QMenu*>(QStringLiteral("Help1"));
         menu->popup(test.window_.mapToGlobal(QPoint(0, 0)));
         check(*menu);
         menu->close();
     }},
    {"About",
     [](AccessibilityTest& test, const Check& check) {
         AboutDialog about({QStringLiteral("Ver: 1.2.3.4"), QStringLiteral("6.4.2"),
                            QStringLiteral("/home/ann/Settings.ini")},
                           &test.window_);
         WhileShown(about, check);
     }},
    {"manual",
     [](AccessibilityTest& test, const Check& check) {
         ManualWindow manual(&test.window_);
         manual.OpenFind();
         WhileShown(manual, check);
     }},
    {"licensing warning",
     [](AccessibilityTest&, const Check& check) {
         TfWarning warning;
         WhileShown(warning, check);
     }},
    {"unsaved changes question",
     [](AccessibilityTest& test, const Check& check) {
         WhileShown(
             *MakeUnsavedChangesBox(QStringLiteral("Editor"), u"/plans/site-a.cfg", &test.window_),
             check);
     }},
    {"question before replacing a file read in part",
     [](AccessibilityTest& test, const Check& check) {
         WhileShown(*MakeReplacePartlyReadBox(QStringLiteral("Editor"), u"site-a.cfg", 3, 4,
                                              &test.window_),
                    check);
     }},
    {"question before the plan sheet",
     [](AccessibilityTest& test, const Check& check) {
         WhileShown(*MakeSaveBeforeSheetBox(QStringLiteral("Editor"), u"site-a.cfg", &test.window_),
                    check);
     }},
    {"question before Save writes otherwise",
     [](AccessibilityTest& test, const Check& check) {
         WhileShown(*MakeSaveWritingOtherwiseBox(QStringLiteral("Editor"),
                                                 {u"Row 3, \"abc\", is left out: not a number.",
                                                  u"L5 462.5500 will be written as M3."},
                                                 &test.window_),
                    check);
     }},
    {"error report",
     [](AccessibilityTest& test, const Check& check) {
         WhileShown(*MakeErrorBox(QStringLiteral("Editor"),
                                  QStringLiteral("Unable to write to /plans/site-a.cfg."),
                                  &test.window_),
                    check);
     }},
    {"question before Save with licence findings",
     [](AccessibilityTest& test, const Check& check) {
         DialogLicenceQuestions questions(&test.window_);
         WhileModal(
             [&] {
                 (void)questions.SaveWithFindings(
                     {QStringLiteral("M3 462.5000: not on the licence")});
             },
             check);
     }},
    {"call sign of a licence file",
     [](AccessibilityTest& test, const Check& check) {
         DialogLicenceQuestions questions(&test.window_);
         WhileModal([&] { (void)questions.CallSign(QStringLiteral("FR.dat"), QString()); }, check);
     }},
    {"check band and raster",
     [](AccessibilityTest& test, const Check& check) {
         DialogLicenceQuestions questions(&test.window_);
         WhileModal([&] { (void)questions.BandAndRaster({}); }, check);
     }},
    {"band that does not read",
     [](AccessibilityTest& test, const Check& check) {
         DialogLicenceQuestions questions(&test.window_);
         WhileModal([&] { (void)questions.BandAndRaster({}); },
                    [&](QWidget& dialog) {
                        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("low-high"));
                        WhileModal(
                            [&] {
                                dialog.findChild<QDialogButtonBox*>()
                                    ->button(QDialogButtonBox::Ok)
                                    ->click();
                            },
                            check);
                    });
     }},
    {"open dialog",
     [](AccessibilityTest& test, const Check& check) {
         FileDialogSetup setup;
         setup.kind = FileDialogKind::kOpen;
         setup.folder = test.PlanFolder();
         setup.title = QStringLiteral("Open From Frequency List File");
         setup.filters = FrequencyFileFilters();
         WhileShown(*MakeFileDialog(setup, &test.window_), check);
     }},
    {"save dialog",
     [](AccessibilityTest& test, const Check& check) {
         FileDialogSetup setup;
         setup.kind = FileDialogKind::kSave;
         setup.folder = test.PlanFolder();
         setup.title = QStringLiteral("Save to Frequency List File");
         setup.filters = FrequencyFileFilters();
         setup.file_name = QStringLiteral("site-a.cfg");
         WhileShown(*MakeFileDialog(setup, &test.window_), check);
     }},
};

class AccessibilityTreeTest : public AccessibilityTest,
                              public ::testing::WithParamInterface<WindowCase> {};

TEST_P(AccessibilityTreeTest, EveryObjectAPersonReachesHasARoleAndAName) {
    const WindowCase& window = GetParam();
    window.show(*this, [&window](QWidget& shown) { ExpectEveryObjectNamed(shown, window.name); });
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibilityTreeTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             std::string name;
                             bool capital = true;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
                                     capital = true;
                                 } else {
                                     name += capital ? static_cast<char>(std::toupper(*c)) : *c;
                                     capital = false;
                                 }
                             }
                             return name;
                         });

// A reader hears with a marked row's frequency why the eye sees it tinted, and the channel the
// receiver knows it as; Qt has no invalid state for a cell, so the word says it.
TEST_F(AccessibilityTest, MarkedRowsSayWhyAndWhichChannel) {
    MarkRows();
    ShowActive();
    int invalid = 0;
    int licence = 0;
    int compared = 0;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        const QModelIndex cell = FrequencyCell(row);
        const QVariant warning = cell.data(ChannelGridModel::kRowWarningRole);
        if (!warning.isValid() && !cell.data(ChannelGridModel::kRowMarkRole).isValid()) {
            continue;
        }
        const QString description = CellDescription(row);
        const QString tooltip = cell.data(Qt::ToolTipRole).toString();
        for (const QString& line : tooltip.split(QLatin1Char('\n'))) {
            EXPECT_TRUE(description.contains(line))
                << "row " << row << ": " << description.toStdString() << "\nlacks "
                << line.toStdString();
        }
        const bool drops = warning.isValid() && DropsRow(static_cast<RowWarning>(warning.toInt()));
        EXPECT_EQ(description.contains(QStringLiteral("Invalid")), drops)
            << "row " << row << ": " << description.toStdString();
        const QString channel =
            cell.siblingAtColumn(ChannelGridModel::kReceiverChannelColumn).data().toString();
        if (!channel.isEmpty()) {
            EXPECT_TRUE(description.startsWith(QStringLiteral("Channel ") + channel))
                << "row " << row << ": " << description.toStdString();
        }
        invalid += drops ? 1 : 0;
        licence += tooltip.contains(QStringLiteral("not on the licence")) ? 1 : 0;
        compared += tooltip.contains(QStringLiteral("Differs from the file")) ? 1 : 0;
    }
    EXPECT_GT(invalid, 0);
    EXPECT_GT(licence, 0);
    EXPECT_GT(compared, 0);

    // The cell editor, which has the focus, is named by its row and says the same.
    for (const int row : {2, 3, 8}) {
        window_.Cells().SetCurrentRow(row);
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(&Editor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(QAccessible::Name), QStringLiteral("CH 0%1").arg(row));
        EXPECT_EQ(editor->text(QAccessible::Description), CellDescription(row)) << row;
    }
}

// The status line is a notification: a reader announces it when it appears with a new text.
TEST_F(AccessibilityTest, StatusLineIsANotificationWhileItHasText) {
    ShowActive();
    auto* label = window_.findChild<QLabel*>(QStringLiteral("StatusText"));
    ASSERT_NE(label, nullptr);
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::Notification);
    window_.Stat(QStringLiteral("Packed 6 channels"));
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Packed 6 channels"));
    EXPECT_FALSE(status->state().invisible);
    window_.Stat(QString());
    EXPECT_TRUE(status->state().invisible);
}

} // namespace
} // namespace rze::testing
