// Undo and redo of the table's changes, Escape in the cell editor, the title's "*" and the
// table's own paste and copy, on the real window with its keys.
#include "common/command_names.h"
#include "common/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

class UndoTest : public WindowTest {
protected:
    void SetUp() override { ShowActive(); }

    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }
    // Types at the end of the current cell's text.
    void TypeAtEnd(const char* text) {
        Press(Qt::Key_End);
        QTest::keyClicks(KeyTarget(), text);
    }
    std::vector<std::u16string> Rows() {
        std::vector<std::u16string> rows;
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            rows.push_back(Row(row));
        }
        return rows;
    }
    // The table as USA Standard leaves it, through the menu: one step.
    std::vector<std::u16string> LoadPreset() {
        RunCommandNamed(window_, "USAStandard1");
        return Rows();
    }
    bool CanUndo() { return Item("Undo1")->isEnabled(); }
    bool CanRedo() { return Item("Redo1")->isEnabled(); }
    std::string ShownTitle() { return window_.windowHandle()->title().toStdString(); }
};

TEST_F(UndoTest, EachCellsTypingIsOneStepUndoneAndRedoneWithItsRow) {
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    LoadPreset();
    window_.Cells().SetCurrentRow(3);
    TypeAtEnd("9");
    EXPECT_TRUE(CanUndo());
    Press(Qt::Key_Down); // leaves the cell: its typing is a step
    TypeAtEnd("8");
    TypeAtEnd("7");
    ASSERT_EQ(Row(3), u"461.10009");
    ASSERT_EQ(Row(4), u"461.150087");

    Undo(); // the whole typing of row 4, while its editor is open
    EXPECT_EQ(Row(4), u"461.1500");
    EXPECT_EQ(Editor().text(), "461.1500");
    EXPECT_EQ(Row(3), u"461.10009");
    EXPECT_EQ(CurrentRow(), 4);
    Undo();
    EXPECT_EQ(Row(3), u"461.1000");
    EXPECT_EQ(CurrentRow(), 3);
    EXPECT_EQ(Editor().text(), "461.1000");

    Redo();
    EXPECT_EQ(Row(3), u"461.10009");
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Row(4), u"461.150087");
    EXPECT_EQ(CurrentRow(), 4);
    EXPECT_FALSE(CanRedo());

    Undo();
    Undo();
    Undo(); // USA Standard
    EXPECT_EQ(Rows(), std::vector<std::u16string>(27));
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());
    EXPECT_TRUE(errors_.shown.isEmpty());
}

TEST_F(UndoTest, ClearAllIsUndoneWithTheRowItRanOn) {
    const std::vector<std::u16string> preset = LoadPreset();
    window_.Cells().SetCurrentRow(7);
    Press(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(Rows(), std::vector<std::u16string>(27));
    window_.Cells().SetCurrentRow(20);

    Undo();
    EXPECT_EQ(Rows(), preset);
    EXPECT_EQ(CurrentRow(), 7);
    EXPECT_EQ(Editor().text(), "462.4000");
    Redo();
    EXPECT_EQ(Rows(), std::vector<std::u16string>(27));
    EXPECT_EQ(CurrentRow(), 7);
}

// The typing before a command is a step of its own, and the command is one step.
TEST_F(UndoTest, ACommandEndsTheTypingOfTheCell) {
    LoadPreset();
    window_.Cells().SetCurrentRow(16);
    TypeAtEnd("470");
    Press(Qt::Key_F2); // Move Up
    ASSERT_EQ(Row(15), u"470");
    ASSERT_EQ(Row(16), u"464.7500");

    Undo();
    EXPECT_EQ(Row(15), u"464.7500");
    EXPECT_EQ(Row(16), u"470");
    EXPECT_EQ(CurrentRow(), 16);
    Undo();
    EXPECT_EQ(Row(16), u"");
    EXPECT_EQ(Row(15), u"464.7500");
}

TEST_F(UndoTest, ImportIsOneStep) {
    const std::vector<std::u16string> preset = LoadPreset();
    clipboard_.text = u"462.5\n463";
    Press(Qt::Key_I, Qt::AltModifier);
    const std::vector<std::u16string> imported = Rows();
    ASSERT_EQ(imported[0], u"462.5000");
    ASSERT_EQ(imported[2], u"");

    Undo();
    EXPECT_EQ(Rows(), preset);
    Redo();
    EXPECT_EQ(Rows(), imported);
}

// Undoing an Open gives back the plan and the file it belongs to, so that Save offers that file.
TEST_F(UndoTest, OpenIsUndoneWithTheCurrentFile) {
    QTemporaryDir folder;
    const QString first = QDir::toNativeSeparators(folder.filePath("first.cfg"));
    const QString second = QDir::toNativeSeparators(folder.filePath("second.cfg"));
    const std::vector<std::u16string> preset = LoadPreset();
    dialogs_.Choose(first);
    RunCommandNamed(window_, "Save1");
    clipboard_.text = u"470 471";
    RunCommandNamed(window_, "Import1");
    dialogs_.Choose(second);
    RunCommandNamed(window_, "Save1");
    const std::vector<std::u16string> second_plan = Rows();

    dialogs_.Choose(first);
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Rows(), preset);
    ASSERT_EQ(window_.SettingsFN, first.toStdU16String());

    Undo();
    EXPECT_EQ(Rows(), second_plan);
    EXPECT_EQ(window_.SettingsFN, second.toStdU16String());
    EXPECT_FALSE(window_.isWindowModified());
    dialogs_.Cancel();
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(dialogs_.setups.back().file_name, "second.cfg");

    Redo();
    EXPECT_EQ(Rows(), preset);
    EXPECT_EQ(window_.SettingsFN, first.toStdU16String());
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_TRUE(question_.asked.empty());
    EXPECT_TRUE(errors_.shown.isEmpty());
}

TEST_F(UndoTest, EscapeGivesTheCellBackItsTextFromWhenItsEditingBegan) {
    LoadPreset();
    window_.Cells().SetCurrentRow(5);
    TypeAtEnd("77");
    Press(Qt::Key_Backspace);
    ASSERT_EQ(Row(5), u"462.12507");

    Press(Qt::Key_Escape);
    EXPECT_EQ(Row(5), u"462.1250");
    EXPECT_EQ(Editor().text(), "462.1250");
    EXPECT_EQ(window_.Grid().OpenEditorRow(), 5);
    Press(Qt::Key_Escape); // nothing typed since: nothing to take back, no step

    Undo(); // the Escape
    EXPECT_EQ(Row(5), u"462.12507");
    Undo(); // the typing
    EXPECT_EQ(Row(5), u"462.1250");
    Undo(); // USA Standard
    EXPECT_EQ(Row(5), u"");
    EXPECT_FALSE(CanUndo());

    // Editing of a cell begins anew after a command.
    Redo();
    window_.Cells().SetCurrentRow(2);
    TypeAtEnd("1");
    Press(Qt::Key_F4); // Pack
    TypeAtEnd("2");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Row(2), u"461.07501");
}

TEST_F(UndoTest, TheTitleCarriesAStarWhileTheTableDiffersFromItsFile) {
    const std::string title = ShownTitle();
    ASSERT_TRUE(title.ends_with(')')) << title;
    EXPECT_FALSE(window_.isWindowModified());

    window_.Cells().SetCurrentRow(2);
    TypeAtEnd("4");
    EXPECT_EQ(ShownTitle(), title + "*");
    Press(Qt::Key_Backspace); // back to what it was
    EXPECT_EQ(ShownTitle(), title);
    // Nothing to undo: the key does not reach the line edit's own undo either.
    EXPECT_FALSE(CanUndo());
    Undo();
    EXPECT_EQ(Row(2), u"");

    LoadPreset();
    EXPECT_EQ(ShownTitle(), title + "*");
    Undo();
    EXPECT_EQ(ShownTitle(), title);
    Redo();

    QTemporaryDir folder;
    dialogs_.Choose(QDir::toNativeSeparators(folder.filePath("plan.cfg")));
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(ShownTitle(), title);
    Undo(); // USA Standard: differs from the file just saved
    EXPECT_EQ(ShownTitle(), title + "*");
    Redo();
    EXPECT_EQ(ShownTitle(), title);
}

TEST_F(UndoTest, ThreeLinesPasteIntoThreeRowsAsOneStep) {
    const std::vector<std::u16string> preset = LoadPreset();
    window_.Cells().SetCurrentRow(5);
    clipboard_.text = u"461.025\r\n 462.125 \r\n463.5\r\n";
    Press(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(Row(4), preset[3]);
    EXPECT_EQ(Row(5), u"461.025");
    EXPECT_EQ(Row(6), u"462.125");
    EXPECT_EQ(Row(7), u"463.5");
    EXPECT_EQ(Row(8), preset[7]);
    EXPECT_EQ(CurrentRow(), 5);
    EXPECT_EQ(Editor().text(), "461.025");
    EXPECT_EQ(window_.StatusText(), "Pasted 3 values from row 5");

    Undo();
    EXPECT_EQ(Rows(), preset);
    EXPECT_TRUE(errors_.shown.isEmpty());
}

TEST_F(UndoTest, CellsThatDoNotFitBelowRow27AreLeftOutAndCounted) {
    window_.Cells().SetCurrentRow(26);
    clipboard_.text = u"461\t462\t\t463\n464\n\n";
    Press(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(Row(25), u"");
    EXPECT_EQ(Row(26), u"461");
    EXPECT_EQ(Row(27), u"462");
    EXPECT_EQ(window_.StatusText(),
              "Pasted 2 values from row 26; 3 values left out: the table ends at row 27");
}

TEST_F(UndoTest, ASingleValuePastesAsTypedText) {
    window_.Cells().SetCurrentRow(3);
    QTest::keyClicks(KeyTarget(), "46");
    clipboard_.text = u"1.5\r\n";
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Row(3), u"461.5");
    EXPECT_EQ(Editor().text(), "461.5");
    EXPECT_EQ(Row(4), u"");

    Undo(); // typing and paste are one edit of the cell
    EXPECT_EQ(Row(3), u"");
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoTest, CtrlCCopiesTheWholeCell) {
    LoadPreset();
    window_.Cells().SetCurrentRow(4);
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::ShiftModifier); // a selection does not narrow the copy
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_.text, u"461.1500");
    EXPECT_EQ(Row(4), u"461.1500");
}

// The editor's context menu gives the table's undo, copy and paste, not the line edit's own.
TEST_F(UndoTest, TheEditorsContextMenuHoldsTheTablesActions) {
    QLineEdit& editor = Editor();
    EXPECT_EQ(editor.contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList names;
    for (const QAction* action : editor.actions()) {
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    EXPECT_EQ(names, QStringList({"Undo1", "Redo1", "-", "CopyCell", "PasteCells"}));
}

TEST_F(UndoTest, PasteFromAClipboardThatCannotBeOpenedChangesNothing) {
    const std::vector<std::u16string> preset = LoadPreset();
    clipboard_.fails = true;
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(errors_.shown, QStringList("Cannot open clipboard: Access is denied."));
    EXPECT_EQ(Rows(), preset);
}

} // namespace
} // namespace rze::testing
