// The editor by keys alone, as a user without a mouse works it: each dialog and question is
// opened as the editor opens it and driven by Tab, Shift+Tab, access keys, Return and Escape
// sent to whatever has the focus. After every key the table says where the focus must be, and
// at the end which answer the keys gave. A control that keeps Tab for itself, a button that Tab
// skips or an access key that does nothing shows as the dialog's name and the step.
#include "common/command_names.h"
#include "common/key_presses.h"
#include "common/log_text.h"
#include "common/modal_answer.h"
#include "common/window_fixture.h"
#include "shell/access/print_preview_keys.h"
#include "shell/commands/plan_file_commands.h"
#include "shell/commands/window_commands.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/table/channel_grid_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGraphicsView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

// A focus name that no control carries. Rows use it for keys that close the window, and Drive
// reports it once the window is hidden, so the two compare equal as strings.
constexpr const char* kClosed = "(closed)";

// Drive hands the keys to PressKeys as the rows write them, such as "Tab", "Alt+D", "Down" or
// "type:x". The expected focus is matched against what FocusName gives for the focused widget.
struct Step {
    std::string keys;
    // The control with the focus after the keys, or kClosed when they close the dialog.
    const char* focus;
};

// Declared ahead because KeyRow::run takes the fixture by reference, while the fixture is defined
// after KeyRow, its parameter type. User is the key-pressing routine that run calls while the
// dialog is open; the test binds it to Drive for the row.
class KeyTableTest;
using User = std::function<void()>;

struct KeyRow {
    // The row's label. It begins every failure message and is what PrintTo shows for the
    // parameter.
    const char* dialog;
    // Opens the dialog as the editor does and runs `user` while it is open; returns, once it has
    // closed, the answer the dialog gave.
    std::function<QString(KeyTableTest&, const User& user)> run;
    // The focus name expected once the window is active, before any key is pressed.
    const char* first_focus;
    // Run in order. Each expected focus depends on where the keys before it left the focus.
    std::vector<Step> steps;
    // Compared with the text that run returns after the dialog has closed.
    const char* answer;
};

// gtest calls this to print a failing parameter, so the report shows the dialog's label rather
// than the struct's bytes.
void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.dialog;
}

// Runs a modal dialog with the user's keys posted into its loop.
template <typename Show> auto Modal(const User& user, Show show) {
    // Built before show() so it is in place when the dialog's loop starts. It lives until show()
    // returns its result.
    const ModalAnswer answer(user);
    return show();
}

// Maps the yes-or-no answer of the save questions to the row's text: true gives "Save", false
// gives "Cancel".
QString Saved(bool save) {
    return save ? QStringLiteral("Save") : QStringLiteral("Cancel");
}

// Each instance runs one KeyRow. Through WindowTest it reaches the editor's main window (window_),
// the errors it showed (errors_) and the table helpers that MainWindow reads.
class KeyTableTest : public WindowTest, public ::testing::WithParamInterface<KeyRow> {
public:
    // The plan in a file of its own, opened and unchanged: the sheet can be printed.
    void OpenSavedPlan() {
        // Kept in the fixture's temporary folder, so each test writes a fresh file.
        const QString path = folder_.filePath(QStringLiteral("plan.cfg"));
        QFile file(path);
        // A failing ASSERT here returns only from this helper, not from the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Two plan lines, each ended by CR LF.
        file.write("L1:461.0250,A\r\nL2:461.0750,A\r\n");
        file.close();
        window_.Document().OpenPath(path.toStdU16String());
        // The plan must open unchanged, so printing does not first raise the save-before-the-sheet
        // question.
        ASSERT_FALSE(window_.HasUnsavedChanges());
    }

    // The plan-file commands owned by the main window. PrintPreview installs its preview runner
    // here.
    PlanFileCommands& Commands() { return window_.Owners().PlanFiles(); }

    // Presses the row's keys in the window that is open, checking the focus after each.
    void Drive(const KeyRow& row) {
        // Drive runs inside the dialog's loop, so the active modal widget is that dialog. With
        // none open, as in the main window rows, the keys go to the main window.
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) {
            window = &window_;
        }
        // Waits until the window is active so the focus has settled before the first focus is
        // checked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << row.dialog << " did not become active";
        EXPECT_EQ(FocusName(QApplication::focusWidget()).toStdString(), row.first_focus)
            << row.dialog << ", as it opens";
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            // A step for a control that Tab passes by here is skipped, key and all. The next
            // step's Tab then goes from the control before it straight to the one after.
            if (PassedByHere(*window, step.focus)) {
                continue;
            }
            PressKeys(step.keys);
            // step.focus is a C string, so it is compared by content through std::string, not by
            // pointer.
            if (step.focus == std::string(kClosed)) {
                // An access key clicks its button a moment later, as the button is seen down.
                (void)QTest::qWaitFor([window] { return !window->isVisible(); });
            }
            // Once the window is hidden, the focus lies elsewhere, so kClosed is recorded instead
            // of a control's name.
            const QString focus =
                window->isVisible() ? FocusName(QApplication::focusWidget()) : kClosed;
            EXPECT_EQ(focus.toStdString(), step.focus)
                << row.dialog << ", step " << i + 1 << " (" << step.keys << ")";
            // The first close ends the row. A row whose keys close the dialog early fails at that
            // step, because its expected focus differs from kClosed.
            if (!window->isVisible()) {
                return;
            }
        }
        // Reached only when every step ran and the window is still up. A modal dialog is rejected
        // so that exec returns and the test does not hang. The main window is no QDialog and stays
        // open.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isModal()) {
            ADD_FAILURE() << row.dialog << " stayed open after its last key";
            dialog->reject();
        }
    }

    // Qt leaves the preview's Page setup disabled on Windows for a printer that is not one of
    // the system's, as under Wine, which has none: there Tab passes it by. Only that button.
    static bool PassedByHere(const QWidget& window, const std::string& control) {
        // Every other control name returns false at once.
        if (control != "Page setup") {
            return false;
        }
        // The first button titled "Page setup" decides by its enabled state. With no such button
        // the step runs as written.
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->text() == QLatin1String("Page setup")) {
                return !button->isEnabled();
            }
        }
        return false;
    }

    // Holds plan.cfg for the life of the test. QTemporaryDir removes the folder when it is
    // destroyed.
    QTemporaryDir folder_;
};

TEST_P(KeyTableTest, KeysAloneReachEveryControlAndAnswer) {
    const KeyRow& row = GetParam();
    // The lambda holds row by reference. GetParam's row lives for the whole test, so run may call
    // it at any time before it returns.
    const QString answer = row.run(*this, [this, &row] { Drive(row); });
    EXPECT_EQ(answer.toStdString(), row.answer) << row.dialog;
}

// ---- How each dialog is opened, and the answer it gave ----

QString Warning(KeyTableTest&, const User& user) {
    // The memo's text is read before and after the dialog. Typing into it, as in the "type:x" row,
    // gives "edited".
    TfWarning dialog;
    const QString text = dialog.Memo->toPlainText();
    // A Rejected result reads "closed", any other "accepted".
    const int result = Modal(user, [&] { return dialog.exec(); });
    return QStringLiteral("%1, text %2")
        .arg(result == QDialog::Rejected ? QStringLiteral("closed") : QStringLiteral("accepted"),
             dialog.Memo->toPlainText() == text ? QStringLiteral("unchanged")
                                                : QStringLiteral("edited"));
}

// The window title given to the questions and to the error reporter. The answers never compare it.
const QString kTitle = QStringLiteral("Ririzazozerozide");

QString UnsavedChanges(KeyTableTest&, const User& user) {
    MessageBoxUnsavedChangesQuestion question(nullptr, kTitle);
    // Each of the three answers maps to the button name without its access-key ampersand.
    switch (Modal(user, [&] { return question.Ask(u"/plans/site-a.cfg"); })) {
    case UnsavedChangesAnswer::kSave:
        return QStringLiteral("Save");
    case UnsavedChangesAnswer::kDiscard:
        return QStringLiteral("Discard");
    case UnsavedChangesAnswer::kCancel:
        return QStringLiteral("Cancel");
    }
    // Reached only for a value outside the three cases. The empty text then fails against any
    // row's answer.
    return {};
}

QString ReplacePartlyRead(KeyTableTest&, const User& user) {
    MessageBoxUnsavedChangesQuestion question(nullptr, kTitle);
    // true gives "Replace", false gives "Cancel".
    return Modal(user, [&] { return question.ReplacePartlyRead(u"/plans/site-a.cfg", 4, 5); })
               ? QStringLiteral("Replace")
               : QStringLiteral("Cancel");
}

QString ReplaceFile(KeyTableTest&, const User& user) {
    QtFileDialogs dialogs;
    // Here the Yes and No buttons answer Replace and Keep, so a true result reads "Replace".
    return Modal(user, [&] { return dialogs.ConfirmReplace(u"/plans/site-b.cfg"); })
               ? QStringLiteral("Replace")
               : QStringLiteral("Keep");
}

QString SaveBeforeSheet(KeyTableTest&, const User& user) {
    MessageBoxUnsavedChangesQuestion question(nullptr, kTitle);
    return Saved(Modal(user, [&] { return question.SaveBeforeSheet(u"/plans/site-a.cfg"); }));
}

QString SaveWritingOtherwise(KeyTableTest&, const User& user) {
    MessageBoxUnsavedChangesQuestion question(nullptr, kTitle);
    return Saved(Modal(user, [&] {
        // Two lines fill the list the rows reach as "Items". Down moves within that list while the
        // focus stays on it.
        return question.SaveWritingOtherwise(
            {u"Row 2, \"abc\", is left out: not a number.", u"L5 462.5500 will be written as M3."});
    }));
}

QString SaveWithFindings(KeyTableTest&, const User& user) {
    DialogLicenceQuestions questions(nullptr);
    return Saved(Modal(user, [&] {
        // A single finding, shown in the list the rows reach as "Items".
        return questions.SaveWithFindings({QStringLiteral("M3 462.5000: not on the licence")});
    }));
}

QString ErrorBox(KeyTableTest&, const User& user) {
    MessageBoxErrorReporter reporter(kTitle);
    // ShowError gives nothing back, so the lambda returns 0 to give Modal a value. The answer is
    // always "closed", and these rows test only keys and focus.
    Modal(user, [&] {
        reporter.ShowError(QStringLiteral("Unable to write to /plans/site-a.cfg."));
        return 0;
    });
    return QStringLiteral("closed");
}

QString BandAndRaster(KeyTableTest&, const User& user) {
    DialogLicenceQuestions questions(nullptr);
    // Empty on cancel. Otherwise it holds the three texts. In the first band row, "403-473" typed
    // in the band field and Down in the width list give "band 403-473, raster , width 12.5": the
    // raster was left empty.
    const auto chosen = Modal(user, [&] { return questions.BandAndRaster({}); });
    if (!chosen) {
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("band %1, raster %2, width %3")
        .arg(QString::fromStdU16String(chosen->band), QString::fromStdU16String(chosen->raster),
             QString::fromStdU16String(chosen->channel_width));
}

QString CallSign(KeyTableTest&, const User& user) {
    DialogLicenceQuestions questions(nullptr);
    // The typed call sign is the answer, for example "WQZZ123". A cancel gives "cancelled".
    return Modal(user, [&] { return questions.CallSign(QStringLiteral("FR.dat"), QString()); })
        .value_or(QStringLiteral("cancelled"));
}

// File › Print... from the menu. The print action itself is counted instead of run: it would
// open the system's print dialog.
QString PrintPreview(KeyTableTest& test, const User& user) {
    // Opened and unchanged first, so the command goes straight to the preview.
    test.OpenSavedPlan();
    int printed = 0;
    test.Commands().SetPreviewRunner([&](QPrintPreviewDialog& preview) {
        QAction* print = nullptr;
        // The Print button is found by its text. If several match, the last one wins.
        for (const QToolButton* button : preview.findChildren<QToolButton*>()) {
            if (button->text() == QStringLiteral("Print")) {
                print = button->defaultAction();
            }
        }
        if (print == nullptr) {
            ADD_FAILURE() << "the preview has no Print button";
            return;
        }
        // Every slot on the action's triggered signal is removed, so pressing Print opens no
        // system print dialog. The counter below takes their place.
        QObject::disconnect(print, &QAction::triggered, nullptr, nullptr);
        QObject::connect(print, &QAction::triggered, [&printed] { ++printed; });
        // The keys run inside the preview's own loop, with Drive finding it as the active modal
        // widget.
        Modal(user, [&] { return preview.exec(); });
    });
    // The runner above runs only if this command reaches the preview.
    RunCommandNamed(test.window_, "Print1");
    // Any error the editor showed becomes the answer, so the row fails with that error's text.
    if (!test.errors_.shown.isEmpty()) {
        return test.errors_.shown.join(u'\n');
    }
    // Space on Print, or Ctrl+P from the page, makes it "Print taken: 1".
    return QStringLiteral("Print taken: %1").arg(printed);
}

// The main window, its table focused.
QString MainWindow(KeyTableTest& test, const User& user) {
    // The main window is not modal, so the keys are pressed directly by user() rather than through
    // Modal.
    test.ShowActive();
    // The log's text before the keys. Any change to it reads "edited".
    const QString log = PlainLogText(test.window_.LogMemo());
    user();
    // For example, "type:461" then Tab and Tab gives "page Frequency, row 1 \"461\", current row
    // 1, log unchanged": the text typed into row 1 survives leaving the cell.
    return QStringLiteral("page %1, row 1 \"%2\", current row %3, log %4")
        .arg(test.Pages().tabText(test.Pages().currentIndex()),
             QString::fromStdU16String(test.Row(1)), QString::number(test.CurrentRow()),
             PlainLogText(test.window_.LogMemo()) == log ? QStringLiteral("unchanged")
                                                         : QStringLiteral("edited"));
}

// The preview's bar when the sheet has one page: the page buttons are disabled and Tab passes
// them by.
const std::vector<Step> kAroundThePreview = {
    {"Tab", "Fit width"},
    {"Tab", "Fit page"},
    {"Tab", "combo box"},
    {"Tab", "Zoom out"},
    {"Tab", "Zoom in"},
    {"Tab", "Portrait"},
    {"Tab", "Landscape"},
    {"Tab", "line edit"},
    {"Tab", "Show single page"},
    {"Tab", "Show facing pages"},
    {"Tab", "Show overview of all pages"},
    {"Tab", "Page setup"},
    {"Tab", "Print"},
    {"Tab", "page view"},
};

// Takes the first list by value, appends the second and returns it. A preview row uses it to add
// its own ending to the shared walk round the bar.
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// One test per entry, named by its index in this array.
const KeyRow kRows[] = {
    {"Warning: Tab goes round, Escape stays, Return agrees",
     Warning,
     "I Agree!",
     {{"Tab", "text box"},
      {"Tab", "I Agree!"},
      {"Shift+Tab", "text box"},
      {"Shift+Tab", "I Agree!"},
      {"Escape", "I Agree!"},
      {"Tab", "text box"},
      {"Escape", "text box"},
      {"Tab", "I Agree!"},
      {"Return", kClosed}},
     "closed, text unchanged"},
    {"Warning: the text stays editable",
     Warning,
     "I Agree!",
     {{"Tab", "text box"}, {"type:x", "text box"}, {"Tab", "I Agree!"}, {"Space", kClosed}},
     "closed, text edited"},
    {"Unsaved changes: Tab round the buttons, Alt+D",
     UnsavedChanges,
     "&Save",
     {{"Tab", "&Discard"},
      {"Tab", "&Cancel"},
      {"Tab", "&Save"},
      {"Shift+Tab", "&Cancel"},
      {"Alt+D", kClosed}},
     "Discard"},
    {"Unsaved changes: Return takes the focused button",
     UnsavedChanges,
     "&Save",
     {{"Tab", "&Discard"}, {"Tab", "&Cancel"}, {"Return", kClosed}},
     "Cancel"},
    {"Unsaved changes: Alt+S", UnsavedChanges, "&Save", {{"Alt+S", kClosed}}, "Save"},
    {"Unsaved changes: Alt+C", UnsavedChanges, "&Save", {{"Alt+C", kClosed}}, "Cancel"},
    {"Unsaved changes: Escape", UnsavedChanges, "&Save", {{"Escape", kClosed}}, "Cancel"},
    {"Replace a file read in part: Alt+R",
     ReplacePartlyRead,
     "&Cancel",
     {{"Tab", "&Replace"}, {"Tab", "&Cancel"}, {"Shift+Tab", "&Replace"}, {"Alt+R", kClosed}},
     "Replace"},
    {"Replace a file read in part: Return",
     ReplacePartlyRead,
     "&Cancel",
     {{"Return", kClosed}},
     "Cancel"},
    {"Replace a file read in part: Alt+C",
     ReplacePartlyRead,
     "&Cancel",
     {{"Tab", "&Replace"}, {"Alt+C", kClosed}},
     "Cancel"},
    {"Replace another file: Tab, Alt+Y",
     ReplaceFile,
     "&No",
     {{"Tab", "&Yes"}, {"Tab", "&No"}, {"Shift+Tab", "&Yes"}, {"Alt+Y", kClosed}},
     "Replace"},
    {"Replace another file: Return", ReplaceFile, "&No", {{"Return", kClosed}}, "Keep"},
    {"Replace another file: Escape",
     ReplaceFile,
     "&No",
     {{"Tab", "&Yes"}, {"Escape", kClosed}},
     "Keep"},
    {"Replace another file: Alt+N", ReplaceFile, "&No", {{"Alt+N", kClosed}}, "Keep"},
    {"Save before the sheet: Alt+C",
     SaveBeforeSheet,
     "&Save",
     {{"Tab", "&Cancel"}, {"Tab", "&Save"}, {"Alt+C", kClosed}},
     "Cancel"},
    {"Save before the sheet: Alt+S",
     SaveBeforeSheet,
     "&Save",
     {{"Shift+Tab", "&Cancel"}, {"Alt+S", kClosed}},
     "Save"},
    {"Written otherwise: the list, then Alt+S",
     SaveWritingOtherwise,
     "&Cancel",
     {{"Tab", "Items"},
      {"Down", "Items"},
      {"Tab", "&Save"},
      {"Tab", "&Cancel"},
      {"Shift+Tab", "&Save"},
      {"Shift+Tab", "Items"},
      {"Alt+S", kClosed}},
     "Save"},
    {"Written otherwise: Return", SaveWritingOtherwise, "&Cancel", {{"Return", kClosed}}, "Cancel"},
    {"Written otherwise: Escape",
     SaveWritingOtherwise,
     "&Cancel",
     {{"Shift+Tab", "&Save"}, {"Escape", kClosed}},
     "Cancel"},
    {"Licence findings: Alt+S",
     SaveWithFindings,
     "&Cancel",
     {{"Shift+Tab", "&Save"}, {"Shift+Tab", "Items"}, {"Alt+S", kClosed}},
     "Save"},
    {"Licence findings: Alt+C",
     SaveWithFindings,
     "&Cancel",
     {{"Tab", "Items"}, {"Alt+C", kClosed}},
     "Cancel"},
    {"Error box: Tab stays, Alt+O",
     ErrorBox,
     "&OK",
     {{"Tab", "&OK"}, {"Alt+O", kClosed}},
     "closed"},
    {"Error box: Escape", ErrorBox, "&OK", {{"Escape", kClosed}}, "closed"},
    {"Band and raster: fields and buttons by Tab and access keys",
     BandAndRaster,
     "&Band (MHz):",
     {{"Tab", "&Raster:"},
      {"Tab", "Channel &width:"},
      {"Tab", "&OK"},
      {"Tab", "&Cancel"},
      {"Tab", "&Band (MHz):"},
      {"Shift+Tab", "&Cancel"},
      {"Alt+W", "Channel &width:"},
      {"Down", "Channel &width:"},
      {"Alt+R", "&Raster:"},
      {"Alt+B", "&Band (MHz):"},
      {"type:403-473", "&Band (MHz):"},
      {"Alt+O", kClosed}},
     "band 403-473, raster , width 12.5"},
    {"Band and raster: Return in the band field",
     BandAndRaster,
     "&Band (MHz):",
     {{"type:400-470", "&Band (MHz):"}, {"Return", kClosed}},
     "band 400-470, raster , width "},
    {"Band and raster: Alt+C",
     BandAndRaster,
     "&Band (MHz):",
     {{"type:400-470", "&Band (MHz):"}, {"Alt+C", kClosed}},
     "cancelled"},
    {"Band and raster: Escape", BandAndRaster, "&Band (MHz):", {{"Escape", kClosed}}, "cancelled"},
    {"Call sign: Tab round, Alt+O",
     CallSign,
     "line edit",
     {{"type:WQZZ123", "line edit"},
      {"Tab", "&OK"},
      {"Tab", "&Cancel"},
      {"Tab", "line edit"},
      {"Shift+Tab", "&Cancel"},
      {"Alt+O", kClosed}},
     "WQZZ123"},
    {"Call sign: Return",
     CallSign,
     "line edit",
     {{"type:KA9XYZ", "line edit"}, {"Return", kClosed}},
     "KA9XYZ"},
    {"Call sign: Alt+C",
     CallSign,
     "line edit",
     {{"type:KA9XYZ", "line edit"}, {"Alt+C", kClosed}},
     "cancelled"},
    {"Print preview: Tab reaches every button, Space on Print", PrintPreview, "page view",
     Then(kAroundThePreview, {{"Shift+Tab", "Print"}, {"Space", "Print"}, {"Escape", kClosed}}),
     "Print taken: 1"},
    {"Print preview: Ctrl+P from the page",
     PrintPreview,
     "page view",
     {{"Ctrl+P", "page view"}, {"Escape", kClosed}},
     "Print taken: 1"},
    {"Main window: Tab and Shift+Tab leave the table and the log",
     MainWindow,
     "table cell",
     {{"Tab", "page tabs"},
      {"Tab", "table cell"},
      {"Shift+Tab", "page tabs"},
      {"Shift+Tab", "table cell"},
      {"Shift+Tab", "page tabs"},
      {"Right", "page tabs"},
      {"Tab", "LogMemo"},
      {"Tab", "page tabs"},
      {"Shift+Tab", "LogMemo"},
      {"Shift+Tab", "page tabs"},
      {"Ctrl+Tab", "table cell"},
      {"Ctrl+Tab", "LogMemo"},
      {"Tab", "page tabs"}},
     "page Log, row 1 \"\", current row 1, log unchanged"},
    {"Main window: Tab after typing keeps the text and the row",
     MainWindow,
     "table cell",
     {{"type:461", "table cell"}, {"Tab", "page tabs"}, {"Tab", "table cell"}},
     "page Frequency, row 1 \"461\", current row 1, log unchanged"},
};

// Tests are named Row0, Row1 and so on by index, because gtest accepts only letters, digits and
// underscores in names. Putting a row in the middle renames every row after it.
INSTANTIATE_TEST_SUITE_P(Dialogs, KeyTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<KeyRow>& info) {
                             return "Row" + std::to_string(info.index);
                         });

} // namespace
} // namespace rze::testing
