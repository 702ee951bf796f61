#include "shell/commands/clipboard_source.h"

#include "base/errors.h"
#include "platform/qt/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rze {

std::u16string QtClipboardSource::Text() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw Error(u"Cannot open clipboard: no clipboard is available");
    }
    return clipboard->text().toStdU16String();
}

void QtClipboardSource::SetText(const std::u16string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw Error(u"Cannot open clipboard: no clipboard is available");
    }
    clipboard->setText(ToQString(text));
}

} // namespace rze
