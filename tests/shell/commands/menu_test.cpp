// The menus: their items, captions and shortcuts, and that each item runs its command from the
// menu and from its shortcut, also while a cell is being edited or the log box has the focus.
#include "common/window_fixture.h"
#include "shell/commands/command_runner.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <functional>
#include <ostream>

namespace rze::testing {
namespace {

struct MenuItemLayout {
    const char* menu;
    const char* name; // null: a separator
    const char* caption;
    QList<QKeySequence> shortcuts;
    bool enabled = true; // in a window that has changed nothing
};

// Walks every menu of the bar and every item in it, in order, against one flat array, so an item
// added, dropped or moved anywhere, or a caption, shortcut or greyed state changed, fails here;
// the counter i runs on across all three menus.
TEST(MenuLayout, ItemsStandInTheirMenusWithTheirCaptionsAndShortcuts) {
    FakeFileDialogs dialogs;
    RecordingErrorReporter errors;
    FakeClipboard clipboard;
    // Built with fakes only and nothing done to it, so the expected enabled states are those of a
    // window that has changed nothing.
    TfRiri_UHF_Radio window({dialogs, errors, clipboard});

    // Matched by position, separators included: the File entries must come first, then Edit, then
    // Help, just as the menu bar holds them.
    const MenuItemLayout expected[] = {
        {"&File", "Open1", "&Open...", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"&File", "Import1", "&Import from clipboard", {QKeySequence(Qt::ALT | Qt::Key_I)}},
        {"&File", "Save1", "&Save", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"&File", "Versions1", "V&ersions...", {}},
        {"&File", nullptr, "", {}},
        {"&File", "Compare1", "Co&mpare With File...", {}},
        {"&File", "ExportCsv1", "Export &CSV...", {}},
        {"&File", "ImportCsv1", "Import CS&V...", {}},
        {"&File", "Print1", "&Print...", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {"&File", "ExportPdf1", "Export P&DF...", {}},
        {"&File", "LicenceList1", "&Licence List...", {}},
        {"&File", nullptr, "", {}},
        // The recent files, hidden (and so disabled) until there are some.
        {"&File", "RecentFile1", "", {}, false},
        {"&File", "RecentFile2", "", {}, false},
        {"&File", "RecentFile3", "", {}, false},
        {"&File", "RecentFile4", "", {}, false},
        {"&File", "RecentFile5", "", {}, false},
        {"&File", nullptr, "", {}},
        {"&File", "Exit1", "E&xit", {QKeySequence(Qt::ALT | Qt::Key_X)}},
        {"&Edit", "PacK1", "Pac&k", {QKeySequence(Qt::Key_F4)}},
        {"&Edit", "MoveUp1", "Move &Up", {QKeySequence(Qt::Key_F2)}},
        {"&Edit", "MoveDown1", "Move &Down", {QKeySequence(Qt::Key_F3)}},
        {"&Edit", "ClearAll1", "&Clear All", {QKeySequence(Qt::ALT | Qt::Key_C)}},
        {"&Edit", "InsertLine1", "&Insert Line", {QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {"&Edit", "DeleteLine1", "D&elete Line", {QKeySequence(Qt::CTRL | Qt::Key_Delete)}},
        {"&Edit", "USAStandard1", "USA &Standard", {QKeySequence(Qt::ALT | Qt::Key_U)}},
        {"&Edit", nullptr, "", {}},
        // Greyed while there is nothing to undo or redo.
        {"&Edit", "Undo1", "U&ndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, false},
        {"&Edit",
         "Redo1",
         "&Redo",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         false},
        {"&Edit", nullptr, "", {}},
        {"&Edit", "CheckBandRaster1", "Check &Band and Raster...", {}},
        {"&Help", "Manual1", "&Manual", {QKeySequence(Qt::Key_F1)}},
        {"&Help", "Language1", "&Language...", {}},
        {"&Help", nullptr, "", {}},
        {"&Help", "About1", "&About Riri Zazoz Erozide...", {}},
    };

    const QList<QAction*> menus = window.menuBar()->actions();
    // Three menus, so the flat array, which ends with the Help entries, lines up with the bar's
    // menus in turn.
    ASSERT_EQ(menus.size(), 3);
    std::size_t i = 0;
    for (const QAction* menu_action : menus) {
        for (const QAction* item : menu_action->menu()->actions()) {
            // Stops before reading past the array when the window has more items than expected.
            ASSERT_LT(i, std::size(expected));
            const MenuItemLayout& layout = expected[i];
            EXPECT_EQ(menu_action->text(), layout.menu);
            // The index is streamed so a separator found where an item was expected, or the
            // reverse, names its position.
            EXPECT_EQ(item->isSeparator(), layout.name == nullptr) << i;
            if (layout.name != nullptr) {
                EXPECT_EQ(item->objectName(), layout.name);
                EXPECT_EQ(item->text(), layout.caption);
                // The lists are compared whole and in order, so Redo must give Ctrl+Y before
                // Ctrl+Shift+Z.
                EXPECT_EQ(item->shortcuts(), layout.shortcuts) << layout.name;
                EXPECT_EQ(item->isEnabled(), layout.enabled) << layout.name;
                EXPECT_FALSE(item->isCheckable());
            }
            ++i;
        }
    }
    // Catches a window with fewer items than the array, which the loop alone would let pass.
    EXPECT_EQ(i, std::size(expected));
}

// Each menu of the menu bar and each item of a menu is reached by a letter of its own: two
// items that share one make the letter only highlight the first, and the menu stays open.
TEST(MenuLayout, NoTwoItemsOfAMenuShareAnAccessKey) {
    FakeFileDialogs dialogs;
    RecordingErrorReporter errors;
    FakeClipboard clipboard;
    TfRiri_UHF_Radio window({dialogs, errors, clipboard});

    // Each captioned item must carry an access letter and none may repeat within the list it is
    // given; taken keeps the first caption seen for each key, so a clash names both items.
    const auto check = [](const QList<QAction*>& items, const QString& where) {
        QMap<QKeySequence, QString> taken;
        for (const QAction* item : items) {
            // Separators and the empty places of the recent files have no caption and so no letter
            // to check.
            if (item->isSeparator() || item->text().isEmpty()) {
                continue; // a recent file's place while there is none
            }
            // QKeySequence::mnemonic turns "Pac&k" into Alt+K and gives an empty sequence when the
            // text has no ampersand.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            EXPECT_FALSE(key.isEmpty())
                << item->text().toStdString() << " in " << where.toStdString();
            if (key.isEmpty()) {
                // An empty key is not inserted, or every later item without a letter would also be
                // reported as a clash.
                continue;
            }
            EXPECT_FALSE(taken.contains(key))
                << item->text().toStdString() << " and " << taken.value(key).toStdString() << " in "
                << where.toStdString();
            taken.insert(key, item->text());
        }
    };
    const QList<QAction*> menus = window.menuBar()->actions();
    // The bar's own captions (File, Edit, Help) form one group, as Alt and a letter pick among
    // them.
    check(menus, QStringLiteral("the menu bar"));
    for (const QAction* menu : menus) {
        check(menu->menu()->actions(), menu->text());
    }
}

// A command run by its name runs as its item chosen would: the table's Copy is named too, a
// greyed item does nothing, and a name the window does not know is refused.
TEST_F(WindowTest, ACommandRunByItsNameRunsAsItsItemChosen) {
    // A status text set beforehand shows whether the greyed Undo ran anything: it must still read
    // "kept" afterwards.
    window_.Stat(QStringLiteral("kept"));
    ASSERT_FALSE(Item("Undo1")->isEnabled());
    // The name is known, so RunNamed answers true even though the disabled item does nothing.
    EXPECT_TRUE(window_.Runner().RunNamed("Undo1"));
    EXPECT_EQ(window_.StatusText(), QStringLiteral("kept"));

    SetRows({{3, u"462.5"}});
    window_.Cells().SetCurrentRow(3);
    // CopyCell has no menu item, yet the runner knows it; the current cell's text reaches the fake
    // clipboard.
    EXPECT_TRUE(window_.Runner().RunNamed("CopyCell"));
    EXPECT_EQ(clipboard_.text, u"462.5");

    EXPECT_FALSE(window_.Runner().RunNamed("NoSuchCommand"));
}

// How a command is given.
enum class Way { kMenuItem, kShortcutWhileEditing, kShortcutInLog };

// One command to test: item is the QAction's object name, key its shortcut, split by the test into
// key and modifiers for QTest; arrange runs before the command is given and verify after.
struct CommandCase {
    const char* item;
    QKeyCombination key;
    std::function<void(WindowTest&)> arrange;
    std::function<void(WindowTest&)> verify;
};

// Rows 4 to 6 hold A, B, C and the cursor stands on row 5.
void ThreeRowsCursorOnB(WindowTest& t) {
    // Three filled rows with the cursor on the middle one let Move, Insert and Delete show their
    // effect on both neighbours.
    t.SetRows({{4, u"A"}, {5, u"B"}, {6, u"C"}});
    t.window_.Cells().SetCurrentRow(5);
}

const CommandCase kCommands[] = {
    {"PacK1", Qt::Key_F4,
     [](WindowTest& t) {
         // Filled rows with gaps and the cursor on an empty row: Pack must bring 461.025 and 462
         // up to rows 1 and 2, leave row 3 empty and the cursor on row 5.
         t.SetRows({{3, u"461.025"}, {8, u"abc"}, {20, u"462"}});
         t.window_.Cells().SetCurrentRow(5);
     },
     [](WindowTest& t) {
         EXPECT_EQ(t.Row(1), u"461.025");
         EXPECT_EQ(t.Row(2), u"462");
         EXPECT_EQ(t.Row(3), u"");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 5);
     }},
    {"MoveUp1", Qt::Key_F2, ThreeRowsCursorOnB,
     [](WindowTest& t) {
         // B swaps with A above it and the cursor moves with B to row 4.
         EXPECT_EQ(t.Row(4), u"B");
         EXPECT_EQ(t.Row(5), u"A");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 4);
     }},
    {"MoveDown1", Qt::Key_F3, ThreeRowsCursorOnB,
     [](WindowTest& t) {
         EXPECT_EQ(t.Row(5), u"C");
         EXPECT_EQ(t.Row(6), u"B");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 6);
     }},
    {"ClearAll1", QKeyCombination(Qt::ALT, Qt::Key_C), ThreeRowsCursorOnB,
     [](WindowTest& t) {
         // Every channel row is emptied, while the label column keeps " CH 05" and the cursor
         // stays where it was.
         for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
             EXPECT_EQ(t.Row(row), u"") << row;
         }
         EXPECT_EQ(t.window_.Cells().Cell(kLabelColumn, 5), u" CH 05");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 5);
     }},
    {"InsertLine1", QKeyCombination(Qt::CTRL, Qt::Key_Insert), ThreeRowsCursorOnB,
     [](WindowTest& t) {
         // An empty row opens at the cursor and B and C each move one row down.
         EXPECT_EQ(t.Row(4), u"A");
         EXPECT_EQ(t.Row(5), u"");
         EXPECT_EQ(t.Row(6), u"B");
         EXPECT_EQ(t.Row(7), u"C");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 5);
     }},
    {"DeleteLine1", QKeyCombination(Qt::CTRL, Qt::Key_Delete), ThreeRowsCursorOnB,
     [](WindowTest& t) {
         // B goes, C moves up into row 5 and row 6 is left empty.
         EXPECT_EQ(t.Row(4), u"A");
         EXPECT_EQ(t.Row(5), u"C");
         EXPECT_EQ(t.Row(6), u"");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 5);
     }},
    {"USAStandard1", QKeyCombination(Qt::ALT, Qt::Key_U), ThreeRowsCursorOnB,
     [](WindowTest& t) {
         // Only the first and last rows of the standard plan and the empty row after it are
         // checked.
         EXPECT_EQ(t.Row(1), u"461.0250");
         EXPECT_EQ(t.Row(15), u"464.7500");
         EXPECT_EQ(t.Row(16), u"");
         EXPECT_EQ(t.window_.Cells().CurrentRow(), 5);
     }},
    {"Import1", QKeyCombination(Qt::ALT, Qt::Key_I),
     [](WindowTest& t) {
         ThreeRowsCursorOnB(t);
         // Two frequencies separated by a space land in rows 1 and 2, written with four decimals,
         // and A in row 4 is gone.
         t.clipboard_.text = u"461.025 462.5";
     },
     [](WindowTest& t) {
         EXPECT_EQ(t.Row(1), u"461.0250");
         EXPECT_EQ(t.Row(2), u"462.5000");
         EXPECT_EQ(t.Row(4), u"");
     }},
    {"Open1", QKeyCombination(Qt::CTRL, Qt::Key_O), ThreeRowsCursorOnB,
     [](WindowTest& t) {
         ASSERT_EQ(t.dialogs_.setups.size(), 1U);
         EXPECT_EQ(t.dialogs_.setups[0].kind, FileDialogKind::kOpen);
         // The fake dialog chooses no file here, so the table keeps its rows.
         EXPECT_EQ(t.Row(5), u"B"); // cancelled
     }},
    {"Save1", QKeyCombination(Qt::CTRL, Qt::Key_S), ThreeRowsCursorOnB,
     [](WindowTest& t) {
         ASSERT_EQ(t.dialogs_.setups.size(), 1U);
         EXPECT_EQ(t.dialogs_.setups[0].kind, FileDialogKind::kSave);
     }},
    {"Exit1", QKeyCombination(Qt::ALT, Qt::Key_X), [](WindowTest&) {},
     [](WindowTest& t) {
         // Exit closes the window, so it is no longer visible.
         EXPECT_FALSE(t.window_.isVisible());
     }},
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const CommandCase& command, std::ostream* out) {
    *out << command.item;
}
void PrintTo(Way way, std::ostream* out) {
    *out << static_cast<int>(way);
}

// Counts the presses of one key that reach a widget; a key taken by a shortcut never gets there.
// The log box's text would not show it: of the menu keys the box would take only Ctrl+Ins (copy),
// which changes no text.
class KeyPressCounter final : public QObject {
public:
    // Only presses of this one key are counted.
    explicit KeyPressCounter(Qt::Key key) : key_(key) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_) {
            ++presses;
        }
        // Returning false lets every event go on to the widget: the filter watches and takes
        // nothing.
        return false;
    }

    int presses = 0;

private:
    Qt::Key key_;
};

class MenuCommandTest : public WindowTest,
                        public ::testing::WithParamInterface<std::tuple<CommandCase, Way>> {};

// Every case runs three times, once for each Way, and each run ends with no error box shown.
TEST_P(MenuCommandTest, RunsItsCommand) {
    const auto& [command, way] = GetParam();
    // The window is shown and active so that the key clicks reach its shortcuts.
    ShowActive();
    command.arrange(*this);
    switch (way) {
    case Way::kMenuItem:
        // Triggering the action runs the item as a menu choice would, without any key.
        Item(command.item)->trigger();
        break;
    case Way::kShortcutWhileEditing: {
        QWidget* target = KeyTarget();
        // The shortcut is typed while a cell's editor has the focus, so it must reach the command
        // rather than the editor.
        ASSERT_EQ(target, window_.Grid().OpenEditor());
        QTest::keyClick(target, command.key.key(), command.key.keyboardModifiers());
        break;
    }
    case Way::kShortcutInLog: {
        // Page 1 is brought forward before the log box takes the focus; the assertion below checks
        // that the focus really landed there.
        Pages().setCurrentIndex(1);
        window_.LogMemo().setFocus();
        ASSERT_EQ(KeyTarget(), &window_.LogMemo());
        // The counter is installed only around the one click and removed before it goes out of
        // scope.
        KeyPressCounter log_keys(command.key.key());
        window_.LogMemo().installEventFilter(&log_keys);
        QTest::keyClick(KeyTarget(), command.key.key(), command.key.keyboardModifiers());
        window_.LogMemo().removeEventFilter(&log_keys);
        // Zero presses means the shortcut took the key before the log box could.
        EXPECT_EQ(log_keys.presses, 0) << "the log box saw the key";
        break;
    }
    }
    command.verify(*this);
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<CommandCase, Way>>& info) {
    // Indexed by the Way value, so this order must match the enum's; a name reads, for example,
    // "PacK1FromMenu".
    static const char* const kWays[] = {"FromMenu", "KeyWhileEditing", "KeyInLog"};
    return std::string(std::get<0>(info.param).item) +
           kWays[static_cast<int>(std::get<1>(info.param))];
}

// Combine pairs each case of kCommands with each of the three ways.
INSTANTIATE_TEST_SUITE_P(EveryItem, MenuCommandTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::Values(Way::kMenuItem,
                                                              Way::kShortcutWhileEditing,
                                                              Way::kShortcutInLog)),
                         CaseName);

// Alt+E and a letter run the Edit menu's item at once: Move Up and USA Standard once shared U.
struct AccessKeyCase {
    const char* name;
    const char* letter;
    std::function<void(WindowTest&)> verify;
};

void PrintTo(const AccessKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class EditMenuAccessKeyTest : public WindowTest,
                              public ::testing::WithParamInterface<AccessKeyCase> {};

TEST_P(EditMenuAccessKeyTest, RunsItsItem) {
    const AccessKeyCase& c = GetParam();
    ShowActive();
    ThreeRowsCursorOnB(*this);
    // Alt+E must open the Edit menu as the active popup; the letter is then typed into that popup.
    QTest::keyClick(KeyTarget(), Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->objectName(), QStringLiteral("Edit1"));
    QTest::keyClicks(menu, QString::fromLatin1(c.letter));
    // The menu hands the command over as it closes.
    for (int i = 0; i < 50 && QApplication::activePopupWidget() != nullptr; ++i) {
        QTest::qWait(10);
    }
    // One more pass of the event loop lets the handed-over command run before verify looks at the
    // table.
    QTest::qWait(0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stayed open";
    c.verify(*this);
}

// The letter u must run Move Up alone: row 1 staying empty shows that USA Standard did not run as
// well.
const AccessKeyCase kAccessKeys[] = {
    {"MoveUp", "u",
     [](WindowTest& t) {
         EXPECT_EQ(t.Row(4), u"B");
         EXPECT_EQ(t.Row(5), u"A");
         EXPECT_EQ(t.Row(1), u"");
     }},
    {"USAStandard", "s",
     [](WindowTest& t) {
         EXPECT_EQ(t.Row(1), u"461.0250");
         EXPECT_EQ(t.Row(15), u"464.7500");
     }},
};

INSTANTIATE_TEST_SUITE_P(Letters, EditMenuAccessKeyTest, ::testing::ValuesIn(kAccessKeys),
                         [](const ::testing::TestParamInfo<AccessKeyCase>& info) {
                             // Each instance is named by its case, MoveUp or USAStandard.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace rze::testing
