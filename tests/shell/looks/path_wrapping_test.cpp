// Paths in the texts that wrap: a long path breaks only after a separator, never after a drive's
// "C:" (About did), and a copy of the text is the path as it is.
#include "shell/looks/path_wrapping.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>

namespace rze::testing {
namespace {

const QString kLongPath = QStringLiteral(
    "C:\\Users\\Ann-Marie Surveyor\\AppData\\Local\\Vessik\\RiriZazozErozide\\Settings.ini");

// The lines `text` wraps into at `width` pixels, as a label or the Log wraps it.
QStringList WrappedLines(const QString& text, qreal width) {
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

TEST(PathWrapping, ALongPathBreaksOnlyAfterASeparator) {
    const QString text = QStringLiteral("Settings file: ") + WrappablePath(kLongPath);
    const qreal path_width = QFontMetricsF(QApplication::font()).horizontalAdvance(kLongPath);
    // Each width puts the row ends elsewhere in the path, on a blank or a hyphen too.
    for (int parts = 2; parts <= 8; ++parts) {
        const QStringList lines = WrappedLines(text, path_width / parts);
        ASSERT_GT(lines.size(), 2) << parts;
        // The words before the path may end a line; within the path only a separator does,
        // not the drive's colon, a blank or a hyphen in a folder's name.
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QString line = WithoutPathMarks(lines[i]);
            EXPECT_TRUE(line.endsWith(u'\\')) << parts << ": " << line.toStdString();
        }
        EXPECT_FALSE(WithoutPathMarks(lines[0]).endsWith(QStringLiteral("C:"))) << parts;
        EXPECT_EQ(WithoutPathMarks(lines.join(QString())),
                  QStringLiteral("Settings file: ") + kLongPath);
    }
}

TEST(PathWrapping, ThePlainTextIsThePathAsItIs) {
    for (const QString& path :
         {QStringLiteral("/home/ann/plan.cfg"), QStringLiteral("C:\\a b\\c  d \\ e "),
          QStringLiteral("C:\\non\u00A0breaking\\x.cfg"), QStringLiteral("\\\\server\\share\\"),
          QStringLiteral("x"), QString()}) {
        EXPECT_EQ(WithoutPathMarks(WrappablePath(path)), path) << path.toStdString();
    }
}

TEST(PathWrapping, ACopyGivesThePathAsItIs) {
    QWidget owner;
    KeepCopiedPathsPlain(owner);
    QPlainTextEdit text;
    text.setPlainText(WrappablePath(kLongPath));
    text.selectAll();
    text.copy();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), kLongPath);
}

} // namespace
} // namespace rze::testing
