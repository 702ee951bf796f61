// The status line, the activity log with its 250/225 bound, and the log hook.
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/window_fixture.h"
#include "shell/looks/path_wrapping.h"
#include "shell/window/generic_logger.h"
#include "shell/window/log_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

namespace rze::testing {
namespace {

QString Line(int n) {
    return QStringLiteral("line %1").arg(n);
}

QStringList Lines(const QPlainTextEdit& memo) {
    return memo.document()->isEmpty() ? QStringList() : PlainLogText(memo).split(u'\n');
}

void LogLines(TfRiri_UHF_Radio& window, int first, int last) {
    for (int n = first; n <= last; ++n) {
        window.Log(Line(n));
    }
}

TEST_F(WindowTest, StatReplacesTheStatusText) {
    EXPECT_TRUE(window_.StatusText().isEmpty());
    window_.Stat(QStringLiteral("Initializing..."));
    EXPECT_EQ(window_.StatusText(), "Initializing...");
    window_.Stat(QStringLiteral("Ready..."));
    EXPECT_EQ(window_.StatusText(), "Ready...");
    window_.Stat(QString());
    EXPECT_TRUE(window_.StatusText().isEmpty());
}

TEST_F(WindowTest, TheLogStartsEmptyAndKeepsLinesInOrder) {
    EXPECT_EQ(LogLineCount(window_.LogMemo()), 0);
    LogLines(window_, 1, 3);
    EXPECT_EQ(Lines(window_.LogMemo()), QStringList({Line(1), Line(2), Line(3)}));
}

TEST_F(WindowTest, TheLogGrowsTo251AndIsThenCutTo226) {
    LogLines(window_, 1, 250);
    ASSERT_EQ(LogLineCount(window_.LogMemo()), 250);

    LogLines(window_, 251, 251); // 250 lines: nothing is cut
    EXPECT_EQ(LogLineCount(window_.LogMemo()), 251);
    EXPECT_EQ(Lines(window_.LogMemo()).first(), Line(1));

    LogLines(window_, 252, 252); // 251 lines: cut to the newest 225, then one more
    const QStringList lines = Lines(window_.LogMemo());
    ASSERT_EQ(lines.size(), 226);
    EXPECT_EQ(lines.first(), Line(27));
    EXPECT_EQ(lines.at(224), Line(251));
    EXPECT_EQ(lines.last(), Line(252));

    // 25 more calls only append; the 26th cuts again.
    LogLines(window_, 253, 277);
    EXPECT_EQ(LogLineCount(window_.LogMemo()), 251);
    LogLines(window_, 278, 278);
    EXPECT_EQ(LogLineCount(window_.LogMemo()), 226);
    EXPECT_EQ(Lines(window_.LogMemo()).first(), Line(53));
}

TEST_F(WindowTest, LinesTypedByTheUserCountLikeAnyOther) {
    QStringList typed;
    for (int n = 1; n <= 300; ++n) {
        typed << Line(n);
    }
    window_.LogMemo().setPlainText(typed.join(u'\n'));
    window_.Log(QStringLiteral("new"));

    const QStringList lines = Lines(window_.LogMemo());
    ASSERT_EQ(lines.size(), 226);
    EXPECT_EQ(lines.first(), Line(76));
    EXPECT_EQ(lines.at(224), Line(300));
    EXPECT_EQ(lines.last(), "new");
}

// A path the window names in a Log line, laid out in a narrow Log: within the path a row ends
// only after a separator, never after the drive's "C:" nor at a blank or a hyphen in a folder's
// name; a copy of the line gives the path as it is.
TEST_F(WindowTest, APathInALogLineWrapsOnlyAfterItsSeparators) {
    const QString path = QStringLiteral(
        "C:\\Users\\Ann-Marie Surveyor\\Documents\\Vessik survey plans\\a folder-name\\site-a.cfg");
    // The reason after the path is the system's own, which differs between systems.
    const QString start = "Cannot read " + path + ": ";
    QPlainTextEdit& log = window_.LogMemo();
    log.setFixedWidth(QFontMetrics(log.font()).horizontalAdvance(path) / 3);
    ShowActive();
    dialogs_.Choose(path);
    RunCommandNamed(window_, "Open1");
    const QStringList lines = Lines(log);
    ASSERT_EQ(lines.size(), 1);
    const QString line = lines.first();
    ASSERT_TRUE(line.startsWith(start)) << line.toStdString();
    auto& pages = *window_.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages.setCurrentWidget(log.parentWidget());
    QCoreApplication::processEvents();

    const QString shown = log.document()->firstBlock().text();
    const QTextLayout* layout = log.document()->firstBlock().layout();
    ASSERT_GT(layout->lineCount(), 2);
    // The words around the path may end a row.
    const qsizetype path_start = QStringLiteral("Cannot read ").size();
    // Only the path carries marks: what follows it is as the line has it.
    const qsizetype path_end = shown.size() - (line.size() - (start.size() - 2));
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const QTextLine row = layout->lineAt(i);
        const qsizetype end = row.textStart() + row.textLength();
        if (end <= path_start || end >= path_end) {
            continue;
        }
        const QString before = WithoutPathMarks(shown.left(end));
        EXPECT_TRUE(before.endsWith(u'\\')) << "a row ends at: " << before.toStdString();
    }

    log.selectAll();
    log.copy();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), line);
}

TEST(LogHook, DropsMessagesUntilAWindowInstallsItsLogAndForgetsTheWindowWithIt) {
    FakeFileDialogs dialogs;
    RecordingErrorReporter errors;
    FakeClipboard clipboard;
    auto window =
        std::make_unique<TfRiri_UHF_Radio>(TfRiri_UHF_Radio::Services{dialogs, errors, clipboard});

    LogMessage(QStringLiteral("lost"));
    window->InstallLogHandler();
    LogMessage(QStringLiteral("Reading configuration from /tmp/Settings.ini"));
    EXPECT_EQ(Lines(window->LogMemo()),
              QStringList("Reading configuration from /tmp/Settings.ini"));

    window.reset();
    LogMessage(QStringLiteral("after the window")); // must not reach the destroyed window
}

// Two windows in one program: the window that installed the hook last receives the lines, and
// the first one closing takes only its own hook away; the last one takes it along.
TEST(LogHook, AWindowClosingLeavesTheHookOfTheWindowThatReplacedIt) {
    FakeFileDialogs dialogs;
    RecordingErrorReporter errors;
    FakeClipboard clipboard;
    const TfRiri_UHF_Radio::Services services{dialogs, errors, clipboard};
    auto first = std::make_unique<TfRiri_UHF_Radio>(services);
    auto second = std::make_unique<TfRiri_UHF_Radio>(services);
    first->InstallLogHandler();
    second->InstallLogHandler();

    first.reset();
    LogMessage(QStringLiteral("to the second window"));
    EXPECT_EQ(Lines(second->LogMemo()), QStringList("to the second window"));

    second.reset();
    LogMessage(QStringLiteral("after both windows"));
}

TEST(LogHook, ReachesTheInstalledRoutine) {
    QString received;
    SetLogHandler([&received](const QString& text) { received += text; });
    LogMessage(QStringLiteral("one"));
    LogMessage(QStringLiteral("two"));
    SetLogHandler({});
    LogMessage(QStringLiteral("three"));
    EXPECT_EQ(received, QStringLiteral("onetwo"));
}

} // namespace
} // namespace rze::testing
