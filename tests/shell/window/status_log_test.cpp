// The status line, the activity log with its 250/225 bound, and the log hook.
#include "common/window_fixture.h"
#include "shell/window/generic_logger.h"
#include "shell/window/log_memo.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <memory>

namespace rze::testing {
namespace {

QString Line(int n) {
    return QStringLiteral("line %1").arg(n);
}

QStringList Lines(const QPlainTextEdit& memo) {
    return memo.document()->isEmpty() ? QStringList() : memo.toPlainText().split(u'\n');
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
