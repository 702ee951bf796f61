#include "shell/looks/path_wrapping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <algorithm>

namespace rze {

namespace {

constexpr char16_t kBreakHere = u'\u200B';   // zero-width space
constexpr char16_t kNoBreakHere = u'\u2060'; // word joiner

bool IsSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

bool IsMark(QChar c) {
    return c == kBreakHere || c == kNoBreakHere;
}

} // namespace

QString WrappablePath(const QString& path) {
    QString shown;
    shown.reserve(path.size() * 2);
    for (qsizetype i = 0; i < path.size(); ++i) {
        shown += path[i];
        if (i + 1 == path.size()) {
            break;
        }
        shown += IsSeparator(path[i]) ? QChar(kBreakHere) : QChar(kNoBreakHere);
    }
    return shown;
}

QString WithoutPathMarks(const QString& shown) {
    QString text = shown;
    text.removeIf(IsMark);
    return text;
}

void KeepCopiedPathsPlain(QObject& owner) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, &owner, [clipboard] {
        const QString text = clipboard->text();
        if (std::any_of(text.begin(), text.end(), IsMark)) {
            clipboard->setText(WithoutPathMarks(text));
        }
    });
}

} // namespace rze
