// What the commands that drop or move rows say, and the questions that list rows or findings:
// Pack and Move Up/Down in the status line, the rows a Save on the way out would leave out,
// and the list questions' buttons and list.
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/modal_answer.h"
#include "common/startup_fixture.h"
#include "common/window_fixture.h"
#include "shell/dialogs/file_dialogs.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/dialogs/list_question.h"
#include "shell/dialogs/unsaved_changes_question.h"
#include "shell/dialogs/warning_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

class EditSaysTest : public WindowTest {};

struct MoveCase {
    const char* name;
    const char* item;
    int from;
    const char* said;
    int to;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveSaysTest : public WindowTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveSaysTest, TheStatusLineSaysWhereTheRowWent) {
    const MoveCase& c = GetParam();
    FillRows(1, 27, u"46");
    window_.Cells().SetCurrentRow(c.from);
    RunCommandNamed(window_, c.item);
    EXPECT_EQ(window_.StatusText(), QString::fromUtf8(c.said));
    EXPECT_EQ(window_.Cells().CurrentRow(), c.to);
    EXPECT_EQ(Row(c.to), u"46" + QString::number(c.from).toStdU16String());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveSaysTest,
    ::testing::Values(MoveCase{"Up", "MoveUp1", 5, "Moved row 5 up to row 4", 4},
                      MoveCase{"Down", "MoveDown1", 5, "Moved row 5 down to row 6", 6},
                      MoveCase{"UpAtTheTop", "MoveUp1", 1,
                               "Row 1 is the first row: it cannot move up", 1},
                      MoveCase{"DownAtTheBottom", "MoveDown1", 27,
                               "Row 27 is the last row: it cannot move down", 27}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Pack names each row it drops with its text and why, in the status line and the Log, as Save
// does; empty rows are not worth a word.
TEST_F(EditSaysTest, PackNamesTheRowsItDrops) {
    SetRows({{1, u"461"}, {3, u"abc"}, {5, u"900"}, {6, u"462"}});
    RunCommandNamed(window_, "PacK1");
    EXPECT_TRUE(window_.StatusText().startsWith(QStringLiteral(
        "Packed 2 channels; left out row 3 \"abc\" (not a number) and row 5 \"900\"")))
        << window_.StatusText().toStdString();
    EXPECT_TRUE(PlainLogText(window_.LogMemo()).contains(window_.StatusText()));
    EXPECT_EQ(Row(1), u"461");
    EXPECT_EQ(Row(2), u"462");
}

TEST_F(EditSaysTest, PackWithNothingToDropSaysHowManyChannelsItHolds) {
    SetRows({{1, u"461"}, {4, u"462"}});
    RunCommandNamed(window_, "PacK1");
    EXPECT_EQ(window_.StatusText(), QStringLiteral("Packed 2 channels"));
    EXPECT_FALSE(PlainLogText(window_.LogMemo()).contains(QStringLiteral("Packed")));
}

// Row 27 is never examined by Pack: a text it keeps there is not named as dropped.
TEST_F(EditSaysTest, PackDoesNotNameTheRowItKeeps) {
    for (int row = 1; row <= 26; ++row) {
        SetRowText(window_.Cells(), row, u"450");
    }
    SetRows({{27, u"x"}});
    RunCommandNamed(window_, "PacK1");
    EXPECT_EQ(window_.StatusText(), QStringLiteral("Packed 26 channels"));
    EXPECT_EQ(Row(27), u"x");
}

// Save asks about rows it leaves out, on the way out as from the menu, before anything is
// written.
class SaveOnTheWayOutTest : public StartupTest {
protected:
    void StartChanged() {
        WriteBytes(Document("plan.cfg"), "L1:461.0250,A\r\n");
        StoreSettings("[OPTIONS]\r\nSettingsFN=" + DocumentText("plan.cfg") + "\r\n");
        Start();
        SetRowText(window_->Cells(), 2, u"abc");
        question_.Answer(UnsavedChangesAnswer::kSave);
        dialogs_.Choose(QString::fromStdString(DocumentText("plan.cfg")));
    }
};

TEST_F(SaveOnTheWayOutTest, CancelKeepsTheWindowAndTheFile) {
    StartChanged();
    question_.AnswerWritingOtherwise(false);
    EXPECT_FALSE(Close());
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0],
              (std::vector<std::u16string>{u"CH 02, \"abc\", is left out: not a number.",
                                           u"After Save, the table is packed: the rows left out "
                                           u"are removed and the rows below them move up.",
                                           u"L1 461.0250 will be written as M1."}));
    EXPECT_EQ(ReadBytes(Document("plan.cfg")), "L1:461.0250,A\r\n");
    EXPECT_EQ(RowText(window_->Cells(), 2), u"abc");
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(SaveOnTheWayOutTest, SaveWritesAndCloses) {
    StartChanged();
    question_.AnswerWritingOtherwise(true);
    EXPECT_TRUE(Close());
    EXPECT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_NE(ReadBytes(Document("plan.cfg")), "L1:461.0250,A\r\n");
}

// Save from the menu asks the same, and names the rows in the status line and the Log
// afterwards.
TEST_F(SaveOnTheWayOutTest, SaveFromTheMenuAsksToo) {
    StartChanged();
    RunCommandNamed(*window_, "Save1");
    EXPECT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_TRUE(window_->StatusText().contains(QStringLiteral("left out row 2")));
}

struct ListedQuestion {
    QString text;
    QStringList items;
    QStringList buttons;
    bool cancel_is_default = false;
};

// Reads the open list question and presses the button named `press`.
ListedQuestion ReadAndAnswer(const QString& press) {
    ListedQuestion seen;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        ADD_FAILURE() << "no list question is open";
        return seen;
    }
    seen.text = dialog->findChild<QLabel*>(QStringLiteral("Text"))->text();
    const auto* list = dialog->findChild<QListView*>(QStringLiteral("Items"));
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        seen.items << list->model()->index(i, 0).data().toString();
    }
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QPushButton* pressed = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        seen.buttons << button->text();
        if (button->text() == press) {
            pressed = button;
        }
        if (button->text() == QStringLiteral("&Cancel")) {
            seen.cancel_is_default = button->isDefault();
        }
    }
    if (pressed == nullptr) {
        ADD_FAILURE() << "no button " << press.toStdString();
        dialog->reject();
    } else {
        pressed->click();
    }
    return seen;
}

TEST(ListQuestions, SaveWritingOtherwiseListsTheNotesAndEachButtonDecides) {
    QWidget parent;
    MessageBoxUnsavedChangesQuestion question(&parent, QStringLiteral("Ririzazozerozide"));
    const std::vector<std::u16string> notes{u"Row 2, \"abc\", is left out: not a number.",
                                            u"L5 462.5500 will be written as M3."};
    for (const QString& press : {QStringLiteral("&Save"), QStringLiteral("&Cancel")}) {
        ListedQuestion seen;
        const ModalAnswer user([&] { seen = ReadAndAnswer(press); });
        EXPECT_EQ(question.SaveWritingOtherwise(notes), press == QStringLiteral("&Save"));
        EXPECT_EQ(seen.text, QStringLiteral("The file Save writes will not hold the plan exactly "
                                            "as shown:"));
        EXPECT_EQ(seen.items, (QStringList{QString::fromStdU16String(notes[0]),
                                           QString::fromStdU16String(notes[1])}));
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.cancel_is_default);
    }
}

// The licence findings before Save: the same list question, Cancel the default.
TEST(ListQuestions, SaveWithFindingsListsThem) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    const QStringList findings{QStringLiteral("M3 462.5000: not on the licence"),
                               QStringLiteral("M5 464.5500: not on the licence")};
    for (const QString& press : {QStringLiteral("&Save"), QStringLiteral("&Cancel")}) {
        ListedQuestion seen;
        const ModalAnswer user([&] { seen = ReadAndAnswer(press); });
        EXPECT_EQ(questions.SaveWithFindings(findings), press == QStringLiteral("&Save"));
        EXPECT_EQ(seen.text, QStringLiteral("The plan has 2 findings against the licence list:"));
        EXPECT_EQ(seen.items, findings);
        EXPECT_TRUE(seen.cancel_is_default);
    }
}

// The count of findings takes its own form: one finding, not "1 findings".
TEST(ListQuestions, SaveWithFindingsCountsThemInTheSentence) {
    QWidget parent;
    DialogLicenceQuestions questions(&parent);
    struct Case {
        QStringList findings;
        const char* text;
    };
    for (const Case& c : {Case{{QStringLiteral("M3 462.5000: not on the licence")},
                               "The plan has 1 finding against the licence list:"},
                          Case{{QStringLiteral("M3 462.5000: not on the licence"),
                                QStringLiteral("M5 464.5500: not on the licence"),
                                QStringLiteral("H1 469.0000: not on the licence")},
                               "The plan has 3 findings against the licence list:"}}) {
        ListedQuestion seen;
        const ModalAnswer user([&] { seen = ReadAndAnswer(QStringLiteral("&Cancel")); });
        EXPECT_FALSE(questions.SaveWithFindings(c.findings));
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
    }
}

// Save adds ".frq" to a name typed without an extension: the first file type shows such files.
TEST(FileDialogTypes, TheFirstTypeShowsWhatSaveWrites) {
    const QStringList filters = FrequencyFileFilters();
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_EQ(filters[0], QStringLiteral("Frequency Files (*.cfg *.frq)"));
    FileDialogSetup setup;
    setup.filters = filters;
    setup.default_suffix = QStringLiteral("frq");
    const auto dialog = MakeFileDialog(setup, nullptr);
    EXPECT_TRUE(
        dialog->nameFilters().value(0).contains(QStringLiteral("*.") + setup.default_suffix));
}

// Before any list was chosen, the Licence List dialog starts where the plan is.
TEST_F(EditSaysTest, TheLicenceListDialogStartsInThePlansFolder) {
    window_.SettingsFN = u"/plans/site-a/site-a.cfg";
    RunCommandNamed(window_, "LicenceList1");
    ASSERT_FALSE(dialogs_.setups.empty());
    EXPECT_EQ(dialogs_.setups.back().folder, QStringLiteral("/plans/site-a/"));
}

// In a large font the warning grows to show its whole text, or lets it scroll; its text stays.
TEST(WarningFits, ALargeFontShowsTheWholeText) {
    TfWarning dialog;
    const QString before = dialog.Memo->toPlainText();
    QFont large = dialog.font();
    large.setPixelSize(20);
    dialog.setFont(large);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The dialog grows once it has been painted.
    QTRY_VERIFY(dialog.width() > TfWarning::kClientWidth);
    EXPECT_EQ(dialog.Memo->toPlainText(), before);
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.geometry()));
    const QScrollBar* bar = dialog.Memo->verticalScrollBar();
    EXPECT_TRUE(bar->maximum() == 0 ||
                dialog.Memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    // Shrunk by the user, the text scrolls.
    dialog.resize(300, 200);
    EXPECT_NE(dialog.Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

} // namespace
} // namespace rze::testing
