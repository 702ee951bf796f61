/*
 * Counts the log box's lines as document blocks, and trims the oldest lines before appending a new
 * one.
 */
#include "shell/window/log_memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace rze {

int LogLineCount(const QPlainTextEdit& memo) {
    const QTextDocument* document = memo.document();
    // An empty document still holds one block, which is why it counts as 0 here.
    return document->isEmpty() ? 0 : document->blockCount();
}

void AppendLogLine(QPlainTextEdit& memo, const QString& line) {
    const int count = LogLineCount(memo);
    if (count > kLogTrimAbove) {
        // One batch of deletions, one redraw.
        memo.setUpdatesEnabled(false);
        QTextCursor cursor(memo.document());
        cursor.movePosition(QTextCursor::Start);
        // This selects the first count − 225 blocks. For example, 251 lines lose 26, leaving 225
        // before the new line makes 226.
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                            count - kLogKeptOnTrim);
        cursor.removeSelectedText();
        memo.setUpdatesEnabled(true);
    }
    memo.appendPlainText(line);
}

} // namespace rze
