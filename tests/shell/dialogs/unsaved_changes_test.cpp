// Unsaved changes: the question asked when the window closes or Open would replace a changed
// plan, each of its answers, what counts as unchanged (start-up, a failed read, undoing back),
// and plans of 18 and 19 rows that keep their bytes through Save and Open.
#include "common/command_names.h"
#include "common/modal_answer.h"
#include "common/startup_fixture.h"
#include "common/test_data.h"
#include "common/window_fixture.h"
#include "shell/dialogs/unsaved_changes_question.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rze::testing {
namespace {

namespace fs = std::filesystem;

// Fixture: each test starts the main window from a plan file and remembered settings on disk. The
// question_, dialogs_ and errors_ fakes then record what the window asked, which file dialogs it
// set up and which errors it showed.
class UnsavedChangesTest : public StartupTest {
protected:
    // Starts with `plan` as the remembered file holding `bytes`.
    TfRiri_UHF_Radio& StartWithPlan(const std::string& bytes) {
        // The plan file and the settings naming it as SettingsFN must both exist before Start,
        // because start-up fills the table from the file those settings name.
        WriteBytes(Document("plan.cfg"), bytes);
        StoreSettings(kStoredFrame +
                      ("[OPTIONS]\r\nSettingsFN=" + DocumentText("plan.cfg") + "\r\n"));
        return Start();
    }
    // The remembered file holds the preset as Save writes it.
    TfRiri_UHF_Radio& StartWithPreset() { return StartWithPlan(ReadBytes(kReferencePreset)); }

    // Rows are numbered from 1, as in Row.
    void SetRow(int row, const std::u16string& text) { SetRowText(window_->Cells(), row, text); }
    QString PlanPath() const { return QString::fromStdString(DocumentText("plan.cfg")); }
    // True only when the settings file exists and its text is no longer kBefore. A test calls
    // StoreKnownSettings after start-up, so only a write made later, by the close, shows up here.
    bool SettingsWritten() const {
        return fs::exists(SettingsFile()) && StoredSettings() != kBefore;
    }

    void StoreKnownSettings() { StoreSettings(kBefore); }

    // Marker text; a close that writes the settings replaces it with the remembered file, so
    // SettingsWritten sees a difference.
    static constexpr const char* kBefore = "[OPTIONS]\r\nSettingsFN=unchanged\r\n";
};

// Loading the plan at start-up leaves no undo step: Undo is disabled, running it anyway leaves row
// 1 as read, and closing asks nothing.
TEST_F(UnsavedChangesTest, StartUpLeavesAnUnchangedTableWhereUndoStops) {
    TfRiri_UHF_Radio& window = StartWithPreset();
    EXPECT_FALSE(window.HasUnsavedChanges());
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(Item("Undo1").isEnabled());
    const std::u16string first = Row(1);
    RunCommandNamed(*window_, "Undo1");
    EXPECT_EQ(Row(1), first);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(question_.asked.empty());
}

// What start-up read of a file with a bad line counts as the file's content.
TEST_F(UnsavedChangesTest, AStartUpReadEndedByAnErrorCountsAsUnchanged) {
    // L2 reads fine and fills row 2, then M1's "abc" stops the read with one error. The rows read
    // so far are what the table is compared with, so it counts as unchanged and the close asks
    // nothing.
    TfRiri_UHF_Radio& window = StartWithPlan("L2:450.0000,A\r\nM1:abc,A\r\n");
    ASSERT_EQ(errors_.shown.size(), 1);
    EXPECT_EQ(Row(2), u"450.0000");
    EXPECT_FALSE(window.HasUnsavedChanges());
    EXPECT_TRUE(Close());
    EXPECT_TRUE(question_.asked.empty());
}

// One answer to the close question with its expected outcome; name becomes the instantiated test's
// name.
struct CloseCase {
    const char* name;
    UnsavedChangesAnswer answer;
    // What Save's dialog does when the answer is Save: a file name in the documents folder, or
    // nothing (cancelled).
    const char* save_as;
    // Whether Close() returns true, the window hides and the settings are written.
    bool closes;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseQuestionTest : public UnsavedChangesTest,
                          public ::testing::WithParamInterface<CloseCase> {};

// An edited row makes the close ask. The answer and, for Save, the file that Save's dialog returns
// are queued before Close, which consumes them in that order.
TEST_P(CloseQuestionTest, IsAskedWithChangesAndItsAnswerDecides) {
    const CloseCase& c = GetParam();
    StartWithPreset();
    // Reset after start-up so that only a settings write made by the close counts.
    StoreKnownSettings();
    SetRow(3, u"470");
    question_.Answer(c.answer);
    if (c.save_as != nullptr) {
        dialogs_.Choose(QString::fromStdString(DocumentText(c.save_as)));
    }

    EXPECT_EQ(Close(), c.closes);
    // Asked exactly once, naming the plan file by its path.
    EXPECT_EQ(question_.asked, std::vector<std::u16string>{U16(Document("plan.cfg"))});
    EXPECT_EQ(window_->isVisible(), !c.closes);
    // The close goes on as without the question: the settings are written.
    EXPECT_EQ(SettingsWritten(), c.closes);
    // The edit stays in the table whatever the answer, even after a Discard that closes the
    // window.
    EXPECT_EQ(Row(3), u"470");
    if (c.answer == UnsavedChangesAnswer::kSave) {
        // Save's dialog is offered the current file's name, plan.cfg, even when the user then
        // picks another file.
        ASSERT_EQ(dialogs_.setups.size(), 1U);
        EXPECT_EQ(dialogs_.setups[0].kind, FileDialogKind::kSave);
        EXPECT_EQ(dialogs_.setups[0].file_name, "plan.cfg");
    } else {
        EXPECT_TRUE(dialogs_.setups.empty());
    }
    // The chosen file holds edited row 3 as M3, with 470 padded to four decimals. The settings now
    // remember that file, for example other.cfg in SaveToAnotherFile.
    if (c.save_as != nullptr) {
        const std::string saved = ReadBytes(Document(c.save_as));
        EXPECT_NE(saved.find("M3:470.0000,A\r\n"), std::string::npos) << saved;
        EXPECT_NE(StoredSettings().find("SettingsFN=" + DocumentText(c.save_as)),
                  std::string::npos);
    }
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// Cancel, and a Save whose dialog is cancelled, keep the window open; Discard and both completed
// Saves close it.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestionTest,
    ::testing::Values(
        CloseCase{"Cancel", UnsavedChangesAnswer::kCancel, nullptr, false},
        CloseCase{"Discard", UnsavedChangesAnswer::kDiscard, nullptr, true},
        CloseCase{"SaveToTheCurrentFile", UnsavedChangesAnswer::kSave, "plan.cfg", true},
        CloseCase{"SaveToAnotherFile", UnsavedChangesAnswer::kSave, "other.cfg", true},
        CloseCase{"SaveCancelledInItsDialog", UnsavedChangesAnswer::kSave, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedChangesTest, AFailedSaveKeepsTheWindowOpen) {
    StartWithPreset();
    SetRow(3, u"470");
    question_.Answer(UnsavedChangesAnswer::kSave);
    // A plain file named "plain" stands where the chosen path needs a folder, so writing
    // plain/plan.cfg fails.
    const fs::path blocker = Document("plain");
    WriteBytes(blocker, "not a folder");
    dialogs_.Choose(QString::fromStdString((blocker / "plan.cfg").string()));
    // Reset only after the setup, so that any settings write during the failed close would be
    // seen.
    StoreKnownSettings();

    // The failed write shows its error and stops the close: no settings are written and the
    // changes are kept.
    EXPECT_FALSE(Close());
    EXPECT_EQ(errors_.shown, QStringList("Invalid filename."));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(SettingsWritten());
    EXPECT_TRUE(window_->HasUnsavedChanges());
}

// Exit runs the same close.
TEST_F(UnsavedChangesTest, ExitAsksToo) {
    StartWithPreset();
    // Emptying row 1 is enough of a change to make Exit ask; Cancel keeps the window visible.
    SetRow(1, u"");
    question_.Answer(UnsavedChangesAnswer::kCancel);
    RunCommandNamed(*window_, "Exit1");
    EXPECT_EQ(question_.asked.size(), 1U);
    EXPECT_TRUE(window_->isVisible());
}

// Two ways back to unchanged. ClearAll undone returns the loaded table. ClearAll saved over
// plan.cfg makes the saved table the new point of comparison. Either way the close asks nothing.
TEST_F(UnsavedChangesTest, ChangesUndoneOrSavedAskNothing) {
    TfRiri_UHF_Radio& window = StartWithPreset();
    RunCommandNamed(*window_, "ClearAll1");
    EXPECT_TRUE(window.HasUnsavedChanges());
    RunCommandNamed(*window_, "Undo1");
    EXPECT_FALSE(window.HasUnsavedChanges());

    RunCommandNamed(*window_, "ClearAll1");
    dialogs_.Choose(PlanPath());
    RunCommandNamed(*window_, "Save1");
    EXPECT_FALSE(window.HasUnsavedChanges());
    EXPECT_TRUE(Close());
    EXPECT_TRUE(question_.asked.empty());
}

TEST_F(UnsavedChangesTest, OpenAsksBeforeItsDialog) {
    StartWithPreset();
    SetRow(2, u"470");
    question_.Answer(UnsavedChangesAnswer::kCancel);
    // Cancel stops Open before any file dialog is set up, and the edit stays.
    RunCommandNamed(*window_, "Open1");
    EXPECT_EQ(question_.asked.size(), 1U);
    EXPECT_TRUE(dialogs_.setups.empty());
    EXPECT_EQ(Row(2), u"470");

    // Discard lets the Open dialog appear. Cancelling that dialog keeps the edited table, so this
    // Open asked again, making two questions in all.
    question_.Answer(UnsavedChangesAnswer::kDiscard);
    dialogs_.Cancel();
    RunCommandNamed(*window_, "Open1");
    EXPECT_EQ(question_.asked.size(), 2U);
    ASSERT_EQ(dialogs_.setups.size(), 1U);
    EXPECT_EQ(dialogs_.setups[0].kind, FileDialogKind::kOpen);

    // Saved first, then opened.
    WriteBytes(Document("next.cfg"), "L1:455.0000,A\r\n");
    // The two queued paths are used in order: plan.cfg by the Save dialog that the Save answer
    // opens, then next.cfg by the Open dialog. setups[0] is the earlier, cancelled Open dialog.
    question_.Answer(UnsavedChangesAnswer::kSave);
    dialogs_.Choose(PlanPath());
    dialogs_.Choose(QString::fromStdString(DocumentText("next.cfg")));
    RunCommandNamed(*window_, "Open1");
    EXPECT_EQ(dialogs_.setups[1].kind, FileDialogKind::kSave);
    EXPECT_EQ(dialogs_.setups[2].kind, FileDialogKind::kOpen);
    // The edited row 2 was written as M2 before next.cfg's L1 replaced row 1.
    EXPECT_NE(ReadBytes(Document("plan.cfg")).find("M2:470.0000,A"), std::string::npos);
    EXPECT_EQ(Row(1), u"455.0000");
    EXPECT_TRUE(errors_.shown.isEmpty());
}

// The rows a failed read left must never be offered for saving over the file they came from;
// undoing the Open gives back the plan and its file.
TEST_F(UnsavedChangesTest, AnOpenEndedByAnErrorCountsAsUnchangedAndIsUndone) {
    TfRiri_UHF_Radio& window = StartWithPreset();
    // Kept so that the remembered file can be checked after Undo.
    const std::u16string plan = window.SettingsFN;
    // broken.cfg fills row 1 from L1 and stops at L2's "x", leaving row 2 empty.
    WriteBytes(Document("broken.cfg"), "L1:461.0000,A\r\nL2:x,A\r\n");
    dialogs_.Choose(QString::fromStdString(DocumentText("broken.cfg")));
    RunCommandNamed(*window_, "Open1");
    ASSERT_EQ(errors_.shown, QStringList("'x' is not a valid floating point value."));
    EXPECT_EQ(Row(1), u"461.0000");
    EXPECT_EQ(Row(2), u"");
    // The partial table counts as unchanged, so no later close or Open offers to save it over
    // broken.cfg.
    EXPECT_FALSE(window.HasUnsavedChanges());

    // Undo brings back the preset's row 2 and its file name together, and the table is still
    // unchanged.
    RunCommandNamed(*window_, "Undo1");
    EXPECT_EQ(Row(2), u"461.0750");
    EXPECT_EQ(window.SettingsFN, plan);
    EXPECT_FALSE(window.HasUnsavedChanges());
    EXPECT_TRUE(Close());
    EXPECT_TRUE(question_.asked.empty());
}

// The standard question box, answered as a user would.
TEST(UnsavedChangesBox, OffersSaveDiscardAndCancelWithSaveTheDefault) {
    // Built without being shown and without a parent. Save is the default button, so Enter saves;
    // Escape maps to Cancel.
    const auto box = MakeUnsavedChangesBox("Ririzazozerozide", u"/plans/plan.cfg", nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowTitle(), "Ririzazozerozide");
    EXPECT_EQ(box->standardButtons(),
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_TRUE(box->informativeText().contains("/plans/plan.cfg"));
}

// Every answer of both boxes has a key of its own (Alt and the underlined letter).
TEST(UnsavedChangesBox, EachAnswerHasAnAccessKey) {
    const auto unsaved = MakeUnsavedChangesBox("Ririzazozerozide", u"/plans/plan.cfg", nullptr);
    const auto partly =
        MakeReplacePartlyReadBox("Ririzazozerozide", u"/plans/plan.cfg", 4, 5, nullptr);
    for (QMessageBox* box : {unsaved.get(), partly.get()}) {
        // keys is rebuilt for each box, so no two buttons of one box may share a mnemonic.
        // QKeySequence::mnemonic is empty when the button text marks no letter with an ampersand.
        QList<QKeySequence> keys;
        for (QAbstractButton* button : box->buttons()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            EXPECT_FALSE(key.isEmpty()) << button->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << button->text().toStdString();
            keys << key;
        }
    }
    // Replacing a partly read file offers only two answers, and both Enter and Escape cancel.
    EXPECT_EQ(partly->buttons().size(), 2);
    EXPECT_EQ(partly->defaultButton(), partly->button(QMessageBox::Cancel));
    EXPECT_EQ(partly->escapeButton(), partly->button(QMessageBox::Cancel));
    EXPECT_TRUE(partly->text().contains("stopped at line 5 after 4 channels"));
}

// The sentence of the box that asks before a file read in part is replaced: one whole sentence
// with the count's own form, the file and the line filled in once each.
TEST(UnsavedChangesBox, PartlyReadSentenceTakesTheCountsForm) {
    struct Case {
        int channels;
        const char* text;
    };
    // Only 1 takes the singular "channel"; 0 and 27 take the plural.
    for (const Case& c :
         {Case{1, "The read of /plans/plan.cfg stopped at line 5 after 1 channel: the rest of the "
                  "file is not in the table."},
          Case{0, "The read of /plans/plan.cfg stopped at line 5 after 0 channels: the rest of "
                  "the file is not in the table."},
          Case{27, "The read of /plans/plan.cfg stopped at line 5 after 27 channels: the rest of "
                   "the file is not in the table."}}) {
        const auto box = MakeReplacePartlyReadBox("Ririzazozerozide", u"/plans/plan.cfg",
                                                  c.channels, 5, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text)) << c.channels;
    }
    // A name holding a placeholder is shown as it is.
    const auto odd =
        MakeReplacePartlyReadBox("Ririzazozerozide", u"/plans/%2 %n.cfg", 2, 7, nullptr);
    EXPECT_TRUE(odd->text().startsWith("The read of /plans/%2 %n.cfg stopped at line 7 after 2 "
                                       "channels:"))
        << odd->text().toStdString();
}

TEST(UnsavedChangesBox, ReplacesAFileReadInPartOnlyWhenTold) {
    // For each button, the lambda given to ModalAnswer finds the active modal QMessageBox and
    // clicks that button. Only Yes makes ReplacePartlyRead return true.
    MessageBoxUnsavedChangesQuestion question(nullptr, "Ririzazozerozide");
    for (const auto& [button, replace] :
         {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::Cancel, false}}) {
        // The init-capture copies the structured binding into the lambda by value.
        const ModalAnswer user([button = button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
        EXPECT_EQ(question.ReplacePartlyRead(u"/plans/plan.cfg", 4, 5), replace);
    }
}

// The boxes that may replace a file or let the settings go: each names what it is about, has a
// key for each answer, and Enter or Escape cancels.
TEST(UnsavedChangesBox, ReplacingAChangedFileOrLeavingTheSettingsDefaultsToCancel) {
    struct Case {
        std::unique_ptr<QMessageBox> box;
        const char* text;
    };
    // A file changed on disk, a file that appeared since the table was filled, and settings that
    // could not be written. The third box shows the given message verbatim.
    Case cases[] = {
        {MakeReplaceChangedFileBox("Ririzazozerozide", u"/plans/plan.cfg",
                                   FileChangeOnDisk::kChanged, nullptr),
         "/plans/plan.cfg has changed on disk since the table was read from it or saved to it: "
         "the table does not show what the file holds now."},
        {MakeReplaceChangedFileBox("Ririzazozerozide", u"/plans/site-a.cfg",
                                   FileChangeOnDisk::kAppeared, nullptr),
         "/plans/site-a.cfg did not exist when the table was filled, and it exists now: the "
         "table does not show what the file holds."},
        {MakeCloseWithoutSettingsBox("Ririzazozerozide", u"Unable to write to /s/Settings.ini.",
                                     nullptr),
         "Unable to write to /s/Settings.ini."},
    };
    for (const Case& c : cases) {
        QMessageBox& box = *c.box;
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
        QList<QKeySequence> keys;
        for (QAbstractButton* button : box.buttons()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            EXPECT_FALSE(key.isEmpty()) << button->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << button->text().toStdString();
            keys << key;
        }
        // Each box has exactly two buttons, with Cancel both the default and the escape button, so
        // neither Enter nor Escape replaces a file or closes.
        EXPECT_EQ(box.buttons().size(), 2) << c.text;
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Cancel)) << c.text;
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Cancel)) << c.text;
    }
}

TEST(UnsavedChangesBox, ReplacesAChangedFileOrClosesOnlyWhenTold) {
    MessageBoxUnsavedChangesQuestion question(nullptr, "Ririzazozerozide");
    struct Case {
        // Each question is wrapped so that one loop can answer it. The button that goes on is Yes
        // for a changed file and Close for leaving the settings unwritten.
        std::function<bool()> ask;
        QMessageBox::StandardButton go_on;
    } const cases[] = {
        {[&] { return question.ReplaceChangedFile(u"/p.cfg", FileChangeOnDisk::kChanged); },
         QMessageBox::Yes},
        {[&] { return question.CloseWithoutSettings(u"Unable to write to /s.ini."); },
         QMessageBox::Close},
    };
    for (const Case& c : cases) {
        // Every question is asked twice: once with its go-on button, which returns true, and once
        // with Cancel, which returns false.
        for (const auto& [button, go_on] :
             {std::pair{c.go_on, true}, std::pair{QMessageBox::Cancel, false}}) {
            const ModalAnswer user([button = button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                box->button(button)->click();
            });
            EXPECT_EQ(c.ask(), go_on);
        }
    }
}

// Each of the three standard buttons maps to exactly one UnsavedChangesAnswer, and Ask returns the
// mapping of the button clicked.
TEST(UnsavedChangesBox, GivesTheButtonPressed) {
    struct Case {
        QMessageBox::StandardButton button;
        UnsavedChangesAnswer answer;
    } const cases[] = {
        {QMessageBox::Save, UnsavedChangesAnswer::kSave},
        {QMessageBox::Discard, UnsavedChangesAnswer::kDiscard},
        {QMessageBox::Cancel, UnsavedChangesAnswer::kCancel},
    };
    MessageBoxUnsavedChangesQuestion question(nullptr, "Ririzazozerozide");
    for (const Case& c : cases) {
        const ModalAnswer user([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(c.button)->click();
        });
        EXPECT_EQ(question.Ask(u"/plans/plan.cfg"), c.answer);
    }
}

// ---- Plans of 18 and 19 rows through Save and Open ----

class RoundTripTest : public WindowFileTest, public ::testing::WithParamInterface<int> {
protected:
    std::string Bytes(const char* name) const {
        // Resolves name inside folder_, the same folder PathOf uses for the dialogs.
        return ReadBytes(fs::path(folder_.filePath(name).toStdString()));
    }
};

// Saved, opened and saved again, the plan keeps its rows and its file its bytes. Up to 18 rows
// the file holds rows 1 to 9 in bank M and rows 10 to 18 in bank L; from 19 rows on, in bank L
// and bank M.
TEST_P(RoundTripTest, SaveOpenSaveKeepsTheRowsAndTheBytes) {
    const int rows = GetParam();
    std::u16string column;
    for (int row = 1; row <= rows; ++row) {
        // Row r gets "4", then 30+r, then ".5". Row 1 is "431.5", row 10 is "440.5" and row 18 is
        // "448.5", one per CRLF line, all pasted at once through Import.
        column += u"4" + QString::number(30 + row).toStdU16String() + u".5\r\n";
    }
    clipboard_.text = column;
    RunCommandNamed(window_, "Import1");
    std::vector<std::u16string> plan;
    // The whole table is kept, empty rows past the import included, to compare it after reopening.
    for (int row = 1; row <= kLastChannelRow; ++row) {
        plan.push_back(Row(row));
    }
    // Import pads to four decimals, so with 18 rows, row 18 must read "448.5000".
    ASSERT_EQ(plan[static_cast<std::size_t>(rows - 1)],
              u"4" + QString::number(30 + rows).toStdU16String() + u".5000");

    dialogs_.Choose(PathOf("first.cfg"));
    RunCommandNamed(window_, "Save1");
    const std::string first = Bytes("first.cfg");
    const bool few = rows <= 18;
    EXPECT_EQ(first.substr(0, 15), few ? "L1:440.5000,A\r\n" : "L1:431.5000,A\r\n");
    EXPECT_EQ(first.substr(9 * 15, 15), few ? "M1:431.5000,A\r\n" : "M1:440.5000,A\r\n");
    EXPECT_EQ(first.substr(18 * 15, 15), rows == 19 ? "H1:449.5000,A\r\n" : "H1:461.0000,U\r\n");

    // ClearAll leaves the table changed, so Open asks first; Discard lets it go on to the dialog
    // that picks first.cfg.
    RunCommandNamed(window_, "ClearAll1");
    question_.Answer(UnsavedChangesAnswer::kDiscard);
    dialogs_.Choose(PathOf("first.cfg"));
    RunCommandNamed(window_, "Open1");
    for (int row = 1; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(Row(row), plan[static_cast<std::size_t>(row - 1)]) << "row " << row;
    }
    // A whole read leaves the window unmodified.
    EXPECT_FALSE(window_.isWindowModified());

    dialogs_.Choose(PathOf("second.cfg"));
    RunCommandNamed(window_, "Save1");
    // Saving the reopened plan reproduces the first save byte for byte.
    EXPECT_EQ(Bytes("second.cfg"), first);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Plans, RoundTripTest, ::testing::Values(18, 19),
                         [](const auto& info) { return std::to_string(info.param) + "Rows"; });

} // namespace
} // namespace rze::testing
