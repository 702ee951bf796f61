// Editing in the real window as a user meets it: what typing does after a command, what the
// window says about rows and names it leaves out or changes, where a read stopped, where the
// keys go after a menu, what the table shows after a command, and the status bar's file name.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

class EditingTest : public WindowFileTest {
public:
    void SetUp() override { ShowActive(); }

    // The first channel row the table shows.
    int TopRow() { return window_.Grid().rowAt(0); }
    QLabel& FileNameLabel() { return *window_.findChild<QLabel*>(QStringLiteral("FileName")); }
};

// A command run from the keyboard, with what it needs set up first.
struct CommandCase {
    const char* name;
    std::function<void(EditingTest&)> run;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class TypingAfterCommandTest : public EditingTest,
                               public ::testing::WithParamInterface<CommandCase> {};

// Whatever put the text into the cell, the next key typed replaces it: typing never adds to a
// frequency the user has not clicked into or edited.
TEST_P(TypingAfterCommandTest, ADigitTypedReplacesTheCellsText) {
    SetRows({{1, u"461.0250"}, {2, u"462.0250"}, {3, u"463.0250"}, {4, u"464.0250"}, {27, u"x"}});
    window_.Cells().SetCurrentRow(2);
    GetParam().run(*this);
    const int row = CurrentRow();
    ASSERT_NE(window_.Grid().OpenEditor(), nullptr);
    Type("7");
    Press(Qt::Key_Down);
    EXPECT_EQ(Row(row), u"7") << "row " << row;
}

const CommandCase kCommands[] = {
    {"UsaStandard",
     [](EditingTest& t) {
         t.Press(Qt::Key_U, Qt::AltModifier);
     }},
    {"Undo",
     [](EditingTest& t) {
         t.Press(Qt::Key_Delete, Qt::ControlModifier);
         t.Press(Qt::Key_Z, Qt::ControlModifier);
     }},
    {"Redo",
     [](EditingTest& t) {
         t.Press(Qt::Key_Delete, Qt::ControlModifier);
         t.Press(Qt::Key_Z, Qt::ControlModifier);
         t.Press(Qt::Key_Y, Qt::ControlModifier);
     }},
    {"PasteOneValue",
     [](EditingTest& t) {
         t.clipboard_.text = u"455.5";
         t.Press(Qt::Key_V, Qt::ControlModifier);
     }},
    {"PasteLines",
     [](EditingTest& t) {
         t.clipboard_.text = u"455.5\n456.5\n";
         t.Press(Qt::Key_V, Qt::ControlModifier);
     }},
    {"Copy",
     [](EditingTest& t) {
         t.Press(Qt::Key_C, Qt::ControlModifier);
     }},
    {"DeleteLine",
     [](EditingTest& t) {
         t.Press(Qt::Key_Delete, Qt::ControlModifier);
     }},
    {"InsertLine",
     [](EditingTest& t) {
         t.Press(Qt::Key_Insert, Qt::ControlModifier);
     }},
    {"ClearAll",
     [](EditingTest& t) {
         t.Press(Qt::Key_C, Qt::AltModifier);
     }},
    {"Import",
     [](EditingTest& t) {
         t.clipboard_.text = u"461 462 463";
         t.Press(Qt::Key_I, Qt::AltModifier);
     }},
    {"EscapeAfterTyping",
     [](EditingTest& t) {
         t.Press(Qt::Key_End);
         t.Type("99");
         t.Press(Qt::Key_Escape);
     }},
    {"EscapeWithoutTyping",
     [](EditingTest& t) {
         t.Press(Qt::Key_Escape);
     }},
    {"MoveUp",
     [](EditingTest& t) {
         t.Press(Qt::Key_F2);
     }},
    {"MoveDown",
     [](EditingTest& t) {
         t.Press(Qt::Key_F3);
     }},
    {"Pack",
     [](EditingTest& t) {
         t.Press(Qt::Key_F4);
     }},
    {"ArrowKey",
     [](EditingTest& t) {
         t.Press(Qt::Key_Up);
     }},
    {"SaveCancelled",
     [](EditingTest& t) {
         t.dialogs_.Cancel();
         t.Press(Qt::Key_S, Qt::ControlModifier);
     }},
    {"Save",
     [](EditingTest& t) {
         t.dialogs_.Choose(t.PathOf("saved.cfg"));
         t.Press(Qt::Key_S, Qt::ControlModifier);
     }},
    {"Open",
     [](EditingTest& t) {
         EditingTest::WriteAll(t.PathOf("open.cfg"), "L1:461.0250,A\r\nL2:462.0250,A\r\n");
         t.dialogs_.Choose(t.PathOf("open.cfg"));
         t.Press(Qt::Key_O, Qt::ControlModifier);
     }},
    {"PagesThereAndBack",
     [](EditingTest& t) {
         t.Press(Qt::Key_Tab, Qt::ControlModifier);
         t.Press(Qt::Key_PageUp, Qt::ControlModifier);
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, TypingAfterCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, TypingAfterAClickIntoTheTextStillEditsIt) {
    SetRows({{2, u"461.02"}});
    window_.Cells().SetCurrentRow(2);
    Press(Qt::Key_End);
    Type("5");
    Press(Qt::Key_Down);
    EXPECT_EQ(Row(2), u"461.025");
}

TEST_F(EditingTest, SaveNamesEachRowItLeavesOut) {
    SetRows({{1, u"461.0250"}, {3, u"abc"}, {5, u"900"}, {6, u"  "}});
    dialogs_.Choose(PathOf("site-a.cfg"));
    RunCommandNamed(window_, "Save1");

    const QString said = "Saved 1 channel to site-a.cfg; left out row 3 \"abc\" (not a number) and "
                         "row 5 \"900\" (outside 100 to 800 MHz, a channel's range)";
    EXPECT_EQ(window_.StatusText(), said);
    EXPECT_EQ(PlainLogText(window_.LogMemo()), said);
}

TEST_F(EditingTest, SaveWithNothingLeftOutSaysOnlyThatItSaved) {
    SetRows({{1, u"461.0250"}, {2, u""}});
    dialogs_.Choose(PathOf("site-a.cfg"));
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(window_.StatusText(), "Frequency list saved to " + PathOf("site-a.cfg"));
    EXPECT_TRUE(PlainLogText(window_.LogMemo()).isEmpty());
}

// A file written by hand with its channels in bank L is saved by the writer's rule in bank M;
// the window says so, and the bytes stay those of the rule.
TEST_F(EditingTest, SaveSaysWhichChannelsAreNowWrittenUnderOtherNames) {
    WriteAll(PathOf("by-hand.cfg"), "L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\n"
                                    "L4:461.1500,A\r\nL5:462.1250,A\r\nH1:464.0000,A\r\n");
    dialogs_.Choose(PathOf("by-hand.cfg"));
    RunCommandNamed(window_, "Open1");
    ASSERT_TRUE(errors_.shown.isEmpty());
    dialogs_.Choose(PathOf("out.cfg"));
    RunCommandNamed(window_, "Save1");

    const QString said = "Frequency list saved to " + PathOf("out.cfg") +
                         "; L1-L5 are now written as M1-M5; H1 is now written as M6";
    EXPECT_EQ(window_.StatusText(), said);
    // Open told it first, channel by channel, in the Log.
    EXPECT_EQ(PlainLogText(window_.LogMemo()),
              "A Save of this plan writes it otherwise than by-hand.cfg holds it:\n"
              "  L1 461.0250 will be written as M1.\n  L2 461.0750 will be written as M2.\n"
              "  L3 461.1000 will be written as M3.\n  L4 461.1500 will be written as M4.\n"
              "  L5 462.1250 will be written as M5.\n  H1 464.0000 will be written as M6.\n" +
                  said);
    EXPECT_TRUE(ReadAll(PathOf("out.cfg")).contains("M1:461.0250,A\r\n"));

    // Saved again, the names are those of the file it was saved to: nothing more to say.
    dialogs_.Choose(PathOf("out.cfg"));
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(window_.StatusText(), "Frequency list saved to " + PathOf("out.cfg"));
}

// A read that stops at an error has not seen the rest of the file: Save asks before it
// replaces that file with the rows read, Cancel the default.
TEST_F(EditingTest, SavingOverAFileReadInPartAsksFirst) {
    const QString path = PathOf("bad.cfg");
    const QByteArray bytes = "L2:461.025,A\r\nL4:462.5,A\r\nL5:x,A\r\nL6:463,A\r\n";
    WriteAll(path, bytes);
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Open1");
    ASSERT_EQ(errors_.shown.size(), 1);

    dialogs_.Choose(path);
    RunCommandNamed(window_, "Save1");
    using Asked = FakeUnsavedChangesQuestion::ReplaceQuestion;
    EXPECT_EQ(question_.replace_asked, (std::vector<Asked>{{path.toStdU16String(), 2, 3}}));
    EXPECT_EQ(ReadAll(path), bytes) << "cancelled: the file stays whole";

    // Another file is saved without a question.
    dialogs_.Choose(PathOf("other.cfg"));
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(question_.replace_asked.size(), 1u);
    EXPECT_FALSE(ReadAll(PathOf("other.cfg")).isEmpty());

    question_.AnswerReplace(true);
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(question_.replace_asked.size(), 2u);
    EXPECT_NE(ReadAll(path), bytes);
    // Once replaced, the file holds what the table holds: no more questions.
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(question_.replace_asked.size(), 2u);
}

TEST_F(EditingTest, KeysGoBackToTheTableWhenAMenuClosesWithoutAChoice) {
    SetRows({{1, u"461.0250"}});
    for (const Qt::Key menu_key : {Qt::Key_F, Qt::Key_E}) {
        Press(menu_key, Qt::AltModifier);
        QApplication::processEvents();

        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << menu_key;
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(KeyTarget(), window_.Grid().OpenEditor()) << menu_key;
    }
    Type("7");
    Press(Qt::Key_Down);
    EXPECT_EQ(Row(1), u"7");
}

class ScrollTest : public EditingTest {
public:
    void SetUp() override {
        EditingTest::SetUp();
        ASSERT_LT(window_.Grid().rowAt(window_.Grid().viewport()->height() - 1), 27)
            << "the table must not show all rows at once";
        FillRows(1, 26, u"46");
        SetRows({{3, u"abc"}, {27, u"x"}});
    }
};

// Commands that change the table as a whole show it from row 1 on; they no longer leave the
// table scrolled to where their work took the cursor.
TEST_F(ScrollTest, CommandsOnTheWholeTableShowRowOne) {
    const CommandCase commands[] = {
        {"Pack",
         [](EditingTest& t) {
             t.Press(Qt::Key_F4);
         }},
        {"ClearAll",
         [](EditingTest& t) {
             t.Press(Qt::Key_C, Qt::AltModifier);
         }},
        {"UsaStandard",
         [](EditingTest& t) {
             t.Press(Qt::Key_U, Qt::AltModifier);
         }},
        {"Import",
         [](EditingTest& t) {
             t.clipboard_.text = u"461 462";
             t.Press(Qt::Key_I, Qt::AltModifier);
         }},
        {"Save",
         [](EditingTest& t) {
             t.dialogs_.Choose(t.PathOf("s.cfg"));
             t.Press(Qt::Key_S, Qt::ControlModifier);
         }},
    };
    for (const CommandCase& command : commands) {
        FillRows(1, 26, u"46");
        SetRows({{3, u"abc"}, {27, u"x"}});
        window_.Cells().SetCurrentRow(5);
        command.run(*this);
        EXPECT_EQ(TopRow(), 1) << command.name;
        EXPECT_EQ(CurrentRow(), 5) << command.name;
    }
}

// Another plan opened from far down the table shows its first channel, with the cursor there: the
// rows where the cursor stood may well be empty in it.
TEST_F(ScrollTest, OpenShowsChannelOneWithTheCursorOnIt) {
    WriteAll(PathOf("three.cfg"), "L1:461.0250,A\r\nL2:462.0250,A\r\nL3:463.0250,A\r\n");
    WriteAll(PathOf("stops.cfg"), "L1:461.0250,A\r\nL2:x,A\r\n");
    for (const char* file : {"three.cfg", "stops.cfg"}) {
        FillRows(1, 27, u"46");
        window_.Cells().SetCurrentRow(18);
        ASSERT_GT(TopRow(), 1);
        dialogs_.Choose(PathOf(file));
        RunCommandNamed(window_, "Open1");
        EXPECT_EQ(TopRow(), 1) << file;
        EXPECT_EQ(CurrentRow(), 1) << file;
        EXPECT_EQ(window_.Grid().OpenEditorRow(), 1) << file;
    }
}

TEST_F(ScrollTest, OtherCommandsScrollJustEnoughToShowTheCursor) {
    window_.Cells().SetCurrentRow(5);
    Press(Qt::Key_F3);
    EXPECT_EQ(TopRow(), 1);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(TopRow(), 1);
    window_.Cells().SetCurrentRow(27);
    const int top = TopRow();
    EXPECT_GT(top, 1);
    Press(Qt::Key_F2);
    EXPECT_EQ(TopRow(), top) << "row 26 is in view already";
}

// The commands that replace the whole table say so: the table alone may look the same before.
TEST_F(EditingTest, ClearAllAndUsaStandardSayWhatTheyDid) {
    const std::pair<Qt::Key, const char*> commands[] = {
        {Qt::Key_U, "USA Standard channel plan loaded"},
        {Qt::Key_C, "All 27 channels cleared"},
    };
    for (const auto& [key, said] : commands) {
        window_.Stat(QStringLiteral("before"));
        Press(key, Qt::AltModifier);
        EXPECT_EQ(window_.StatusText(), said);
    }
}

// What the import left out, its hints and its error stay in the Log: the status line shows them
// cut off and the error box goes once read.
TEST_F(EditingTest, TheImportsNotesAndErrorsReachTheLog) {
    struct Import {
        std::u16string clipboard;
        bool fails;
        const char* logged;
    };
    const Import imports[] = {
        {u"461 462", false, ""},
        {u"461 900 2000", false,
         "Imported 2 values; 1 value left out: outside 100 to 1000 MHz, the import's range"},
        {u"461 abc", false,
         "Nothing was imported from the clipboard: 'abc' is not a valid floating point value"},
        {u"461", true,
         "Nothing was imported from the clipboard: Cannot open clipboard: Access is denied"},
    };
    for (const Import& import : imports) {
        window_.LogMemo().clear();
        clipboard_.text = import.clipboard;
        clipboard_.fails = import.fails;
        Press(Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(PlainLogText(window_.LogMemo()), import.logged);
    }
}

// The file name stands in the status bar; the status text is the last command's own.
TEST_F(EditingTest, TheStatusBarNamesTheCurrentFileAndTheLastCommandsOutcome) {
    WriteAll(PathOf("site-a.cfg"), "L1:461.0250,A\r\n");
    window_.SettingsFN = PathOf("before.cfg").toStdU16String();
    clipboard_.text = u"461\n462\n";
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window_.StatusText(), "Pasted 2 values from row 1");

    dialogs_.Choose(PathOf("site-a.cfg"));
    RunCommandNamed(window_, "Open1");
    EXPECT_EQ(FileNameLabel().text(), "site-a.cfg");
    EXPECT_EQ(FileNameLabel().toolTip(), PathOf("site-a.cfg"));

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window_.StatusText(), "Undone: Open");
    EXPECT_EQ(FileNameLabel().text(), "before.cfg");
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window_.StatusText(), "Redone: Open");
    EXPECT_EQ(FileNameLabel().text(), "site-a.cfg");

    clipboard_.text = u"461 900 2000";
    Press(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(window_.StatusText(),
              "Imported 2 values; 1 value left out: outside 100 to 1000 MHz, the import's range");
    Press(Qt::Key_F4);
    EXPECT_TRUE(window_.StatusText().startsWith("Packed 1 channel; left out row 2 \"900.0000\""))
        << window_.StatusText().toStdString();
}

TEST_F(EditingTest, ALongStatusTextLeavesTheFileNameInView) {
    window_.SettingsFN = PathOf("site-a.cfg").toStdU16String();
    RunCommandNamed(window_, "PacK1"); // a command shows the current file's name
    window_.Stat(QStringLiteral("The read of ") + QString(300, u'x') +
                 QStringLiteral(" stopped at line 3"));
    QApplication::processEvents();
    QLabel& name = FileNameLabel();
    EXPECT_EQ(name.text(), "site-a.cfg");
    EXPECT_TRUE(name.isVisible());
    EXPECT_GE(name.width(), name.sizeHint().width());
    EXPECT_LE(name.geometry().right(), window_.statusBar()->width());
    EXPECT_EQ(window_.findChild<QLabel*>(QStringLiteral("StatusText"))->toolTip(),
              window_.StatusText());
}

// The dialogs decode a Latin-1 name as UTF-8, with U+FFFD for its "\xe9": Open and Save reach
// the file under its own bytes all the same, and make no file of the decoded name.
TEST_F(EditingTest, ALatin1NameFromTheDialogsOpensAndSavesItsOwnFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16, and a dialog gives the name itself: there are no "
                    "bytes for it to decode";
#endif
    const QByteArray folder = QFile::encodeName(folder_.path());
    const QByteArray bytes = folder + "/caf\xe9.cfg";
    std::ofstream(bytes.toStdString(), std::ios::binary) << "L1:462.5000,A\r\n";
    const QString decoded = QFile::decodeName(bytes);
    ASSERT_TRUE(decoded.contains(QChar(0xFFFD)));

    dialogs_.Choose(decoded);
    RunCommandNamed(window_, "Open1");
    EXPECT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(' ').toStdString();
    EXPECT_EQ(Row(1), u"462.5000");
    EXPECT_EQ(window_.SettingsFN, FromUtf8(bytes.toStdString()));

    SetRows({{1, u"463.5"}});
    dialogs_.Choose(decoded);
    RunCommandNamed(window_, "Save1");
    std::ifstream saved(bytes.toStdString(), std::ios::binary);
    std::string first_line;
    std::getline(saved, first_line);
    EXPECT_EQ(first_line, "L1:461.0000,U\r");
    const std::filesystem::directory_iterator entries(folder.toStdString());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1) << "no file of the decoded name";
    // QTemporaryDir, decoding names itself, could not remove it.
    std::remove(bytes.constData());
}

TEST_F(EditingTest, PasteCountsTheValuesThatAreNoFrequency) {
    clipboard_.text = u"461\n900\nabc\n462\n";
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window_.StatusText(),
              "Pasted 4 values from row 1; 2 values are not a frequency from 100 to 800 MHz");
}

// Opening a file whose plan equals the table is still a step: undo gives back the file before.
TEST_F(EditingTest, UndoingAnOpenAlwaysGivesBackThePreviousFile) {
    WriteAll(PathOf("a.cfg"), "L1:461.0250,A\r\n");
    WriteAll(PathOf("b.cfg"), "L1:461.0250,A\r\n");
    dialogs_.Choose(PathOf("a.cfg"));
    RunCommandNamed(window_, "Open1");
    dialogs_.Choose(PathOf("b.cfg"));
    RunCommandNamed(window_, "Open1");
    dialogs_.Choose(PathOf("b.cfg"));
    RunCommandNamed(window_, "Open1");
    ASSERT_EQ(window_.SettingsFN, PathOf("b.cfg").toStdU16String());

    RunCommandNamed(window_, "Undo1");
    EXPECT_EQ(window_.SettingsFN, PathOf("b.cfg").toStdU16String());
    RunCommandNamed(window_, "Undo1");
    EXPECT_EQ(window_.SettingsFN, PathOf("a.cfg").toStdU16String());
    EXPECT_EQ(Row(1), u"461.0250");
    EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(EditingTest, UndoKeepsTheLastThousandSteps) {
    for (int i = 0; i < 1005; ++i) {
        RunCommandNamed(window_, i % 2 == 0 ? "USAStandard1" : "ClearAll1");
    }
    int undone = 0;
    while (Item("Undo1")->isEnabled() && undone < 2000) {
        RunCommandNamed(window_, "Undo1");
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    // The five oldest steps went: the table is as the fifth step (the preset) left it.
    EXPECT_EQ(Row(1), u"461.0250");
    RunCommandNamed(window_, "Redo1");
    EXPECT_EQ(Row(1), u"");
}

// The typing in a cell is one step by itself once Save has been asked for, also when the save
// is cancelled in its dialog.
TEST_F(EditingTest, ACancelledSaveEndsTheCellsTypingStep) {
    window_.Cells().SetCurrentRow(3);
    Type("461");
    dialogs_.Cancel();
    Press(Qt::Key_S, Qt::ControlModifier);
    Type("5");
    ASSERT_EQ(Row(3), u"5");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(3), u"461");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(3), u"");
}

TEST_F(EditingTest, CtrlTabAndCtrlPageKeysSwitchPagesWithTheKeys) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(Pages().currentIndex(), step.page) << step.key;
        if (step.page == 1) {
            EXPECT_EQ(KeyTarget(), &window_.LogMemo());
        } else {
            EXPECT_EQ(KeyTarget(), window_.Grid().OpenEditor());
        }
    }
}

TEST_F(EditingTest, TheStatusBarGrowsWithItsFont) {
    QStatusBar& bar = *window_.statusBar();
    QFont large = bar.font();
    large.setPixelSize(40);
    bar.setFont(large);
    window_.findChild<QLabel*>(QStringLiteral("StatusText"))->setFont(large);
    window_.Stat(QStringLiteral("Frequency list saved"));
    QApplication::processEvents();
    EXPECT_GE(bar.sizeHint().height(), QFontMetrics(large).height());
}

// Where "," is the decimal separator and "." groups thousands, a frequency typed or copied with
// "." reads as a thousand times more; the tooltip and the import say how to write it.
class CommaLocaleTest : public EditingTest {
public:
    void SetUp() override {
        saved_ = CurrentNumberSeparators();
        SetNumberSeparators({u',', u'.'});
        EditingTest::SetUp();
    }
    void TearDown() override { SetNumberSeparators(saved_); }

private:
    NumberSeparators saved_;
};

TEST_F(CommaLocaleTest, ADotThatGroupsThousandsIsExplained) {
    SetRows({{1, u"461.025"}, {2, u"461,025"}});
    const auto tip = [this](int row) {
        return window_.Grid().model()->index(row, kFrequencyColumn).data(Qt::ToolTipRole);
    };
    EXPECT_EQ(
        tip(1).toString(),
        "outside 100 to 800 MHz, a channel's range: 461.025 reads as 461025 here: write 461,025");
    EXPECT_FALSE(tip(2).isValid());

    clipboard_.text = u"461.025 462.125";
    RunCommandNamed(window_, "Import1");
    EXPECT_EQ(window_.StatusText(),
              "Imported 0 values; 2 values left out: outside 100 to 1000 MHz, the import's range; "
              "461.025 reads as "
              "461025 here: write 461,025; 462.125 reads as 462125 here: write 462,125");
    EXPECT_EQ(PlainLogText(window_.LogMemo()), window_.StatusText());
}

} // namespace
} // namespace rze::testing
