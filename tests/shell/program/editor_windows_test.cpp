// Several main windows in one program: each window's plan, history, Log and questions are its
// own, New Window and a handed-over file open further windows without the warning, the settings
// keep the window closed last, and what the windows share (the licence list, the recent files)
// is one setting for all.
#include "channel_plan/channel_table.h"
#include "common/command_names.h"
#include "common/licence_window_fixture.h"
#include "common/log_text.h"
#include "common/startup_fixture.h"
#include "profile/licence_settings_store.h"
#include "profile/recent_files_store.h"
#include "shell/commands/licence_checking.h"
#include "shell/document/table_history.h"
#include "shell/program/editor_windows.h"
#include "shell/window/window_cascade.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStyle>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

class EditorWindowsTest : public StartupTest {
public:
    EditorWindowsTest() {
        show_warning_ = [this] {
            ++warnings_;
        };
        std::filesystem::copy_file(LicenceData("site_a.cfg").toStdString(), Document("a.cfg"));
        std::filesystem::copy_file(std::string(RZE_TEST_DATA_DIR) + "/usa_standard.cfg",
                                   Document("b.cfg"));
    }

    TfRiri_UHF_Radio& First() {
        TfRiri_UHF_Radio& window = windows_.ShowFirst();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }
    // File > New Window in `from`; the new window.
    TfRiri_UHF_Radio& NewFrom(TfRiri_UHF_Radio& from) {
        RunCommandNamed(from, "NewWindow1");
        TfRiri_UHF_Radio& window = *windows_.Windows().back();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }
    void OpenIn(TfRiri_UHF_Radio& window, const std::filesystem::path& path) {
        dialogs_.Choose(QString::fromStdString(path.string()));
        RunCommandNamed(window, "Open1");
    }
    static std::u16string RowOf(TfRiri_UHF_Radio& window, int row) {
        return RowText(window.Cells(), row);
    }
    static std::vector<std::u16string> Channels(TfRiri_UHF_Radio& window) {
        std::vector<std::u16string> rows;
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            rows.push_back(RowOf(window, row));
        }
        return rows;
    }
    static QString LogOf(TfRiri_UHF_Radio& window) { return PlainLogText(window.LogMemo()); }
    std::u16string Path(const std::string& name) const { return U16(Document(name)); }

    int warnings_ = 0;
    FakeLicenceQuestions licence_questions_;
    EditorWindows windows_{{clipboard_, startup_, &SystemFileOps(), &dialogs_, &errors_, &question_,
                            &licence_questions_}};
};

TEST_F(EditorWindowsTest, NewWindowHasAnEmptyPlanWithoutAFileAndNoWarning) {
    TfRiri_UHF_Radio& first = First();
    OpenIn(first, Document("a.cfg"));
    TfRiri_UHF_Radio& second = NewFrom(first);

    EXPECT_EQ(warnings_, 1);
    EXPECT_EQ(windows_.Windows().size(), 2u);
    EXPECT_TRUE(second.SettingsFN.empty());
    EXPECT_EQ(second.ChProgINIFilename, SettingsPath());
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(RowOf(second, row), u"") << row;
    }
    EXPECT_NE(RowOf(first, kFirstChannelRow), u"");
    EXPECT_FALSE(second.isWindowModified());
    EXPECT_FALSE(second.History().CanUndo());
    // Save asks where to write a plan that has no file yet.
    dialogs_.setups.clear();
    second.Save1Click();
    ASSERT_EQ(dialogs_.setups.size(), 1u);
    EXPECT_EQ(dialogs_.setups[0].kind, FileDialogKind::kSave);
}

TEST_F(EditorWindowsTest, NewWindowsCascadeOneTitleBarDownAndRight) {
    TfRiri_UHF_Radio& first = First();
    first.move(40, 30);
    TfRiri_UHF_Radio& second = NewFrom(first);
    TfRiri_UHF_Radio& third = NewFrom(second);

    const int step = second.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_EQ(second.frameGeometry().topLeft(),
              first.frameGeometry().topLeft() + QPoint(step, step));
    EXPECT_EQ(third.frameGeometry().topLeft(),
              second.frameGeometry().topLeft() + QPoint(step, step));
    EXPECT_EQ(second.frameGeometry().size(), first.frameGeometry().size());
}

TEST(WindowCascade, StepsDownAndRightAndWrapsAtTheEdgesOfTheArea) {
    const QRect area(0, 0, 800, 600);
    struct Case {
        QRect from;
        QPoint expected;
    };
    for (const Case& c : {
             Case{{10, 20, 300, 200}, {40, 50}},
             // Past the right edge: back to the left, still one step down.
             Case{{480, 20, 300, 200}, {0, 50}},
             // Past the bottom: back to the top.
             Case{{10, 390, 300, 200}, {40, 0}},
             // Exactly at the edge still fits.
             Case{{470, 370, 300, 200}, {500, 400}},
             Case{{600, 500, 300, 200}, {0, 0}},
         }) {
        EXPECT_EQ(CascadedTopLeft(c.from, 30, area), c.expected) << c.from.x() << "," << c.from.y();
    }
    // An area that does not start at 0 (a second screen) is wrapped back to its own edge.
    EXPECT_EQ(CascadedTopLeft({1760, 20, 300, 200}, 30, {1280, 0, 800, 600}), QPoint(1280, 50));
}

TEST_F(EditorWindowsTest, TwoWindowsEditUndoSaveAndAskOnTheirOwn) {
    TfRiri_UHF_Radio& first = First();
    TfRiri_UHF_Radio& second = NewFrom(first);
    OpenIn(first, Document("a.cfg"));
    OpenIn(second, Document("b.cfg"));
    const std::vector<std::u16string> second_plan = Channels(second);
    ASSERT_NE(Channels(first), second_plan);

    first.ClearAll1Click();
    EXPECT_EQ(RowOf(first, kFirstChannelRow), u"");
    EXPECT_TRUE(first.isWindowModified());
    EXPECT_FALSE(second.isWindowModified());
    EXPECT_EQ(Channels(second), second_plan);

    // Undo in the second takes back its own Open, not the first window's Clear All.
    second.Undo1Click();
    EXPECT_EQ(RowOf(first, kFirstChannelRow), u"");
    EXPECT_EQ(RowOf(second, kFirstChannelRow), u"");
    EXPECT_TRUE(second.SettingsFN.empty());
    second.Redo1Click();
    EXPECT_EQ(Channels(second), second_plan);
    EXPECT_EQ(second.SettingsFN, Path("b.cfg"));

    // Each Log has its own lines.
    EXPECT_THAT(LogOf(first).toStdString(), ::testing::HasSubstr("Reading configuration"));
    EXPECT_THAT(LogOf(second).toStdString(),
                ::testing::Not(::testing::HasSubstr("Reading configuration")));

    // Save in the first writes its plan to its file; the second is left as it was.
    first.Undo1Click();
    first.Cells().SetCell(kFrequencyColumn, kFirstChannelRow, u"463.0000");
    dialogs_.Choose(QString::fromStdU16String(Path("a.cfg")));
    first.Save1Click();
    EXPECT_FALSE(first.isWindowModified());
    EXPECT_THAT(ReadBytes(Document("a.cfg")), ::testing::HasSubstr("463.0000"));
    EXPECT_EQ(Channels(second), second_plan);

    // Each window asks about its own changes when it closes.
    second.ClearAll1Click();
    question_.asked.clear();
    EXPECT_TRUE(first.close());
    EXPECT_TRUE(question_.asked.empty());
    EXPECT_TRUE(second.close());
    EXPECT_EQ(question_.asked, std::vector<std::u16string>{Path("b.cfg")});
}

TEST_F(EditorWindowsTest, HandedOverFileOpensInAWindowOfItsOwnOrRaisesItsWindow) {
    TfRiri_UHF_Radio& first = First();
    const QString b = QString::fromStdU16String(Path("b.cfg"));

    windows_.TakeHandedOver({b});
    ASSERT_EQ(windows_.Windows().size(), 2u);
    TfRiri_UHF_Radio& holder = *windows_.Windows().back();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&holder));
    EXPECT_EQ(holder.SettingsFN, Path("b.cfg"));
    EXPECT_NE(RowOf(holder, kFirstChannelRow), u"");

    // The same file again: the window that holds it comes to the front.
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    windows_.TakeHandedOver({b});
    EXPECT_EQ(windows_.Windows().size(), 2u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&holder));

    // No file: the newest window comes to the front.
    TfRiri_UHF_Radio& newest = NewFrom(first);
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    windows_.TakeHandedOver({});
    EXPECT_EQ(windows_.Windows().size(), 3u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&newest));

    // A file that does not read is reported as Open reports it, in a window of its own.
    errors_.shown.clear();
    windows_.TakeHandedOver({QString::fromStdU16String(Path("missing.cfg"))});
    EXPECT_EQ(windows_.Windows().size(), 4u);
    EXPECT_EQ(errors_.shown.size(), 1u);
    EXPECT_EQ(warnings_, 1);
}

TEST_F(EditorWindowsTest, FilesHandedOverBeforeTheFirstWindowStartedWaitForIt) {
    // A start while the warning is still open: its file opens once the first window is up, in
    // a window of its own, and no second warning is shown.
    windows_.TakeHandedOver({QString::fromStdU16String(Path("b.cfg"))});
    EXPECT_TRUE(windows_.Windows().empty());

    First();
    ASSERT_EQ(windows_.Windows().size(), 2u);
    EXPECT_EQ(windows_.Windows().back()->SettingsFN, Path("b.cfg"));
    EXPECT_EQ(warnings_, 1);
}

TEST_F(EditorWindowsTest, ClosingTheLastWindowEndsTheProgram) {
    TfRiri_UHF_Radio& first = First();
    TfRiri_UHF_Radio& second = NewFrom(first);
    QSignalSpy all_closed(&windows_, &EditorWindows::AllClosed);

    EXPECT_TRUE(first.close());
    EXPECT_EQ(all_closed.count(), 0);
    EXPECT_EQ(windows_.Windows(), std::vector<TfRiri_UHF_Radio*>{&second});
    // A window kept open by its user does not end it.
    second.USAStandard1Click();
    question_.Answer(UnsavedChangesAnswer::kCancel);
    EXPECT_FALSE(second.close());
    EXPECT_EQ(all_closed.count(), 0);
    EXPECT_TRUE(second.close());
    EXPECT_EQ(all_closed.count(), 1);
    EXPECT_TRUE(windows_.Windows().empty());
}

TEST_F(EditorWindowsTest, SettingsKeepThePlanAndFrameOfTheWindowClosedLast) {
    for (const bool first_closes_last : {true, false}) {
        TfRiri_UHF_Radio& first = First();
        TfRiri_UHF_Radio& second = NewFrom(first);
        OpenIn(first, Document("a.cfg"));
        OpenIn(second, Document("b.cfg"));
        TfRiri_UHF_Radio& last = first_closes_last ? first : second;
        TfRiri_UHF_Radio& earlier = first_closes_last ? second : first;
        const QRect frame = last.frameGeometry();
        const std::string plan = first_closes_last ? DocumentText("a.cfg") : DocumentText("b.cfg");

        ASSERT_TRUE(earlier.close());
        ASSERT_TRUE(last.close());
        const std::string stored = StoredSettings();
        EXPECT_THAT(stored, ::testing::HasSubstr("SettingsFN=" + plan + "\r\n"))
            << first_closes_last;
        EXPECT_THAT(stored, ::testing::HasSubstr("Left=" + std::to_string(frame.x()) + "\r\n"));
        EXPECT_THAT(stored, ::testing::HasSubstr("Top=" + std::to_string(frame.y()) + "\r\n"));
        QApplication::processEvents();
    }
}

TEST_F(EditorWindowsTest, ExitClosesEveryWindowAndStopsAtTheFirstCancel) {
    TfRiri_UHF_Radio& first = First();
    TfRiri_UHF_Radio& second = NewFrom(first);
    TfRiri_UHF_Radio& third = NewFrom(second);
    OpenIn(first, Document("a.cfg"));
    OpenIn(third, Document("b.cfg"));
    first.ClearAll1Click();
    third.ClearAll1Click();

    // The newest is asked first; Cancel there keeps every window open.
    question_.Answer(UnsavedChangesAnswer::kCancel);
    RunCommandNamed(second, "Exit1");
    EXPECT_EQ(question_.asked, std::vector<std::u16string>{Path("b.cfg")});
    EXPECT_EQ(windows_.Windows().size(), 3u);

    // Then every window closes, the one Exit was chosen in last: its plan is remembered.
    question_.asked.clear();
    QSignalSpy all_closed(&windows_, &EditorWindows::AllClosed);
    RunCommandNamed(third, "Exit1");
    EXPECT_EQ(question_.asked, (std::vector<std::u16string>{Path("a.cfg"), Path("b.cfg")}));
    EXPECT_EQ(all_closed.count(), 1);
    EXPECT_THAT(StoredSettings(), ::testing::HasSubstr("SettingsFN=" + DocumentText("b.cfg")));
}

TEST_F(EditorWindowsTest, LicenceListChosenInOneWindowIsTheOthersToo) {
    TfRiri_UHF_Radio& first = First();
    TfRiri_UHF_Radio& second = NewFrom(first);
    OpenIn(second, Document("a.cfg"));

    dialogs_.Choose(LicenceData("plain_list.txt"));
    RunCommandNamed(first, "LicenceList1");
    ASSERT_TRUE(first.Licence().HasLicence());
    EXPECT_TRUE(second.Licence().HasLicence());
    EXPECT_EQ(second.Licence().Settings().list, LicenceData("plain_list.txt").toStdU16String());
    EXPECT_NE(second.Licence().StatusText(), QString());

    // A change of the options in the second keeps the list the first chose.
    licence_questions_.band_and_raster = LicenceSettings{{}, {}, u"403-473", u"12.5", u"25"};
    RunCommandNamed(second, "CheckBandRaster1");
    EXPECT_EQ(ReadLicenceSettings(SettingsPath()).list,
              LicenceData("plain_list.txt").toStdU16String());
    EXPECT_EQ(first.Licence().Settings().band, u"403-473");
}

TEST_F(EditorWindowsTest, RecentFilesAreOneListForEveryWindow) {
    std::filesystem::copy_file(Document("a.cfg"), Document("c.cfg"));
    TfRiri_UHF_Radio& first = First();
    TfRiri_UHF_Radio& second = NewFrom(first);
    OpenIn(first, Document("a.cfg"));
    OpenIn(second, Document("b.cfg"));
    OpenIn(first, Document("c.cfg"));

    EXPECT_EQ(ReadRecentFiles(SettingsPath()),
              (std::vector<std::u16string>{Path("c.cfg"), Path("b.cfg"), Path("a.cfg")}));
}

#if defined(RZE_EDITOR_PROGRAM) && defined(RZE_EDITOR_STAND_IN)

// The next line the process writes, without its line end; empty when none came in time.
QString NextLine(QProcess& process) {
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!process.canReadLine() && !deadline.hasExpired()) {
        process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Two real editor processes of one user: a second start hands its file over and ends with
// status 0, and the running editor opens the file in a window of its own; a start without a
// file ends too. The time a user waits is measured in bench/, not here.
TEST(EditorHandover, SecondStartHandsItsFileToTheRunningEditorAndEnds) {
    TempFolder home;
    WriteBytes(home / "plan.cfg", "L1:462.5000,A\r\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QString::fromStdString((home / "config").string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QString::fromStdString((home / "data").string()));
    // The channel lies in the test's own folder, apart from any editor the user runs.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QString::fromStdString(home.path().string()));
    QProcess running;
    running.setProcessEnvironment(environment);
    running.start(QStringLiteral(RZE_EDITOR_STAND_IN), {});
    ASSERT_TRUE(running.waitForStarted());
    ASSERT_TRUE(NextLine(running).startsWith(QStringLiteral("window "))) << "no first window";

    struct Case {
        QStringList arguments;
        // The window the running editor opens; empty for none.
        QString opened;
    };
    for (const Case& c :
         {Case{{QStringLiteral("plan.cfg")},
               QStringLiteral("window ") + QString::fromStdString((home / "plan.cfg").string())},
          Case{{}, QString()}}) {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(QString::fromStdString(home.path().string()));
        second.start(QStringLiteral(RZE_EDITOR_PROGRAM), c.arguments);
        // A start of its own would wait at its warning for good.
        const bool ended = second.waitForFinished(30000);
        if (!ended) {
            second.kill();
            second.waitForFinished();
        }
        EXPECT_TRUE(ended) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(NextLine(running).toStdString(), c.opened.toStdString());
        }
    }
    running.kill();
    running.waitForFinished();
}

#endif

} // namespace
} // namespace rze::testing
