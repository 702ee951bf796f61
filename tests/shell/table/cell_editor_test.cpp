// The cell editor of the channel table: open in the current cell without a key, its text in the
// cell at once, and commands that move or write the cell keep the editor showing the cell.
#include "common/command_names.h"
#include "common/window_fixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace rze::testing {
namespace {

// Shows and activates the window before each test, so the editor is open in row 1.
class CellEditorTest : public WindowTest {
protected:
    void SetUp() override { ShowActive(); }

    // Hides WindowTest::Editor so that every use also checks that the editor holds the keyboard
    // focus.
    QLineEdit& Editor() {
        QLineEdit& editor = WindowTest::Editor();
        EXPECT_EQ(KeyTarget(), &editor) << "the editor should have the keyboard focus";
        return editor;
    }
    int EditorRow() { return window_.Grid().OpenEditorRow(); }
};

// Uses the plain fixture and shows the window itself, so it checks the state right after the first
// activation, with no click before typing.
TEST_F(WindowTest, TheTableHasTheFocusWhenTheWindowOpens) {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ASSERT_NE(window_.Grid().OpenEditor(), nullptr);
    EXPECT_EQ(KeyTarget(), window_.Grid().OpenEditor());
    QTest::keyClicks(KeyTarget(), "461.1");
    EXPECT_EQ(Row(1), u"461.1");
}

// The editor follows SetCurrentRow alone, with no key to open it.
TEST_F(CellEditorTest, OpensInTheCurrentCellWithoutAKey) {
    EXPECT_EQ(EditorRow(), 1);
    window_.Cells().SetCurrentRow(9);
    EXPECT_EQ(EditorRow(), 9);
    EXPECT_EQ(&Editor(), window_.Grid().OpenEditor());
}

// The cell is written on each keystroke, not on leaving the cell.
TEST_F(CellEditorTest, TypedTextIsInTheCellBeforeReturn) {
    window_.Cells().SetCurrentRow(3);
    QTest::keyClicks(&Editor(), "461.5");
    EXPECT_EQ(Row(3), u"461.5");
}

// End drops the selection made on entering the cell, so the typing is appended to "455" rather
// than replacing it.
TEST_F(CellEditorTest, ReturnKeepsTheEditorOpenAndTheTextAndEscapeTakesTheTypingBack) {
    SetRows({{3, u"455"}});
    window_.Cells().SetCurrentRow(3);
    QTest::keyClick(&Editor(), Qt::Key_End);
    QTest::keyClicks(&Editor(), "462");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&Editor(), key);
        EXPECT_EQ(EditorRow(), 3) << key;
        EXPECT_EQ(Editor().text(), "455462") << key;
        EXPECT_EQ(Row(3), u"455462") << key;
    }
    // Escape takes back all the typing since the cell was entered, in the editor and in the cell
    // alike.
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_EQ(EditorRow(), 3);
    EXPECT_EQ(Editor().text(), "455");
    EXPECT_EQ(Row(3), u"455");
}

// F2 swaps row 5 with row 4. The typed text and the cursor move up together, and the editor
// reopens on row 4 showing that text.
TEST_F(CellEditorTest, TypingIntoRowFiveAndPressingF2MovesTheTextToRowFour) {
    SetRows({{4, u"461.0250"}});
    window_.Cells().SetCurrentRow(5);
    QTest::keyClicks(&Editor(), "433.175");
    QTest::keyClick(&Editor(), Qt::Key_F2);

    EXPECT_EQ(Row(4), u"433.175");
    EXPECT_EQ(Row(5), u"461.0250");
    EXPECT_EQ(window_.Cells().CurrentRow(), 4);
    EXPECT_EQ(EditorRow(), 4);
    EXPECT_EQ(Editor().text(), "433.175");
}

TEST_F(CellEditorTest, ShortcutsWhileEditingCarryTheTypedTextWithItsRow) {
    window_.Cells().SetCurrentRow(3);
    QTest::keyClicks(&Editor(), "440");

    // Ctrl+Insert puts an empty row at 3 and pushes the typed "440" to row 4, while the editor
    // stays on row 3, now empty.
    QTest::keyClick(&Editor(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Row(3), u"");
    EXPECT_EQ(Row(4), u"440");
    EXPECT_EQ(Editor().text(), "");

    // Ctrl+Delete removes the empty row 3, so "440" comes back under the editor.
    QTest::keyClick(&Editor(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Row(3), u"440");
    EXPECT_EQ(Editor().text(), "440");

    QTest::keyClick(&Editor(), Qt::Key_F3);
    EXPECT_EQ(Row(4), u"440");
    EXPECT_EQ(EditorRow(), 4);
    EXPECT_EQ(Editor().text(), "440");
}

// The typed text is saved without Return. Row 1 is written as channel M1 with four decimals.
TEST_F(CellEditorTest, SaveSeesTheTextBeingTyped) {
    QTemporaryDir folder;
    const QString path = folder.filePath("typed.cfg");
    window_.Cells().SetCurrentRow(1);
    QTest::keyClicks(&Editor(), "455.5");
    dialogs_.Choose(path);
    QTest::keyClick(&Editor(), Qt::Key_S, Qt::ControlModifier);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("M1:455.5000,A\r\n"));
}

// The command overwrites row 2 while the user is still typing in it, and the editor shows the new
// text at once.
TEST_F(CellEditorTest, ACommandWritingTheCurrentCellShowsInTheEditorAtOnce) {
    window_.Cells().SetCurrentRow(2);
    QTest::keyClicks(&Editor(), "999");
    RunCommandNamed(window_, "USAStandard1");
    EXPECT_EQ(EditorRow(), 2);
    EXPECT_EQ(Editor().text(), "461.0750");
    RunCommandNamed(window_, "ClearAll1");
    EXPECT_EQ(Editor().text(), "");
}

// "461", then Left, puts the cursor at 2; typing "9" gives "4691" with the cursor at 3. Writing
// that text back to the model must not move the cursor.
TEST_F(CellEditorTest, EchoOfTheOwnEditLeavesTheCursorWhereTheUserPutIt) {
    window_.Cells().SetCurrentRow(2);
    QTest::keyClicks(&Editor(), "461");
    QTest::keyClick(&Editor(), Qt::Key_Left);
    QTest::keyClicks(&Editor(), "9");
    EXPECT_EQ(Editor().text(), "4691");
    EXPECT_EQ(Editor().cursorPosition(), 3);
    EXPECT_EQ(Row(2), u"4691");

    // A write to another row leaves the editor alone.
    SetRows({{7, u"462"}});
    EXPECT_EQ(Editor().cursorPosition(), 3);
}

TEST_F(CellEditorTest, ArrowKeysMoveTheEditorToTheNextRow) {
    window_.Cells().SetCurrentRow(5);
    QTest::keyClick(&Editor(), Qt::Key_Down);
    EXPECT_EQ(window_.Cells().CurrentRow(), 6);
    EXPECT_EQ(EditorRow(), 6);
    QTest::keyClick(&Editor(), Qt::Key_Up);
    QTest::keyClick(&Editor(), Qt::Key_Up);
    EXPECT_EQ(EditorRow(), 4);
}

// Row 1 is the first row the cursor can take. Up does not leave it, and Left and Ctrl+Home keep
// the cursor in the frequency column.
TEST_F(CellEditorTest, TheCursorNeverStandsOnTheLabels) {
    window_.Cells().SetCurrentRow(1);
    QTest::keyClick(&Editor(), Qt::Key_Up);
    EXPECT_EQ(window_.Cells().CurrentRow(), 1);
    QTest::keyClick(&Editor(), Qt::Key_Left);
    QTest::keyClick(&Editor(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window_.Grid().currentIndex().column(), kFrequencyColumn);
    EXPECT_EQ(window_.Cells().CurrentRow(), 1);
}

TEST_F(CellEditorTest, ReopensWhenTheTableGetsTheFocusBack) {
    window_.Cells().SetCurrentRow(7);
    QTest::keyClicks(&Editor(), "450");
    Pages().setCurrentIndex(1);
    window_.LogMemo().setFocus();
    EXPECT_EQ(Row(7), u"450");
    QTest::keyClicks(KeyTarget(), "log");

    Pages().setCurrentIndex(0);
    window_.Grid().setFocus();
    EXPECT_EQ(EditorRow(), 7);
    EXPECT_EQ(Editor().text(), "450");
    // As on entering any cell, its text is selected: typing replaces it.
    EXPECT_EQ(Editor().selectedText(), "450");
    QTest::keyClick(&Editor(), Qt::Key_End);
    QTest::keyClicks(&Editor(), "1");
    EXPECT_EQ(Row(7), u"4501");
}

// Alt held with a key that is neither an access key nor a shortcut (a guess at a menu's key)
// must not type into the plan; AltGr, which Windows reports as Ctrl+Alt and X11 as a key of its
// own without Alt, types its character as any key does.
struct AltKey {
    // Case label, printed by PrintTo.
    const char* what;
    Qt::Key key;
    // Text carried by the key event.
    const char* text;
    Qt::KeyboardModifiers modifiers;
    // Text row 1 should hold afterwards; "461.0250" means the key was ignored.
    const char* typed;
};

// Gives gtest the case label for failure output.
void PrintTo(const AltKey& key, std::ostream* out) {
    *out << key.what;
}

// Derives from CellEditorTest for its SetUp and the focus-checked Editor.
class AltKeyTest : public CellEditorTest, public ::testing::WithParamInterface<AltKey> {};

TEST_P(AltKeyTest, TypesIntoTheCellOnlyWithoutAlt) {
    const AltKey& c = GetParam();
    SetRows({{1, u"461.0250"}});
    window_.Cells().SetCurrentRow(1);
    // The cell's text is selected, so any typed character would replace the whole of it.
    ASSERT_EQ(Editor().selectedText(), "461.0250");
    QTest::sendKeyEvent(QTest::Click, KeyTarget(), c.key, QString::fromUtf8(c.text), c.modifiers);
    EXPECT_EQ(Row(1), QString::fromUtf8(c.typed).toStdU16String());
    EXPECT_EQ(EditorRow(), 1);
    EXPECT_EQ(KeyTarget(), &Editor());
}

// Tests are named by index because the labels hold spaces and plus signs, which gtest does not
// allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Keys, AltKeyTest,
    ::testing::Values(
        AltKey{"Alt+Q, no access key", Qt::Key_Q, "q", Qt::AltModifier, "461.0250"},
        AltKey{"Alt+5", Qt::Key_5, "5", Qt::AltModifier, "461.0250"},
        AltKey{"Alt+Shift+Q", Qt::Key_Q, "Q", Qt::AltModifier | Qt::ShiftModifier, "461.0250"},
        AltKey{"AltGr+Q on Windows", Qt::Key_At, "@", Qt::ControlModifier | Qt::AltModifier, "@"},
        AltKey{"AltGr+Q on X11", Qt::Key_At, "@", Qt::NoModifier, "@"},
        AltKey{"5 alone", Qt::Key_5, "5", Qt::NoModifier, "5"}),
    [](const ::testing::TestParamInfo<AltKey>& info) { return std::to_string(info.index); });

} // namespace
} // namespace rze::testing
