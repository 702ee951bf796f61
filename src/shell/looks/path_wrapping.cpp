#include "shell/looks/path_wrapping.h"

#include "base/escaped_controls.h"
#include "platform/qt/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <algorithm>

namespace rze {

namespace {

constexpr char16_t kBreakHere = u'\u200B';   // zero-width space
constexpr char16_t kNoBreakHere = u'\u2060'; // word joiner
// The text layout ends a line after any ordinary blank, whatever marks stand around it: a blank
// in a path is shown as a no-break space, tagged so that the plain text gets its blank back.
constexpr char16_t kNoBreakBlank = u'\u00A0';
constexpr char16_t kWasBlank = u'\uFEFF'; // zero-width no-break space

bool IsSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

bool IsMark(QChar c) {
    return c == kBreakHere || c == kNoBreakHere || c == kWasBlank;
}

} // namespace

QString WrappablePath(const QString& path) {
    QString shown;
    shown.reserve(path.size() * 2);
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] == u' ') {
            shown += QChar(kNoBreakBlank);
            shown += QChar(kWasBlank);
        } else {
            shown += path[i];
        }
        if (i + 1 == path.size()) {
            break;
        }
        shown += IsSeparator(path[i]) ? QChar(kBreakHere) : QChar(kNoBreakHere);
    }
    return shown;
}

QString PathInText(const std::u16string& path) {
    return WrappablePath(ToQString(WithControlsEscaped(path)));
}

QString WithoutPathMarks(const QString& shown) {
    QString text = shown;
    const QChar was_blank[] = {QChar(kNoBreakBlank), QChar(kWasBlank)};
    text.replace(QString(was_blank, 2), QStringLiteral(" "));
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
