/*
 * Reads and writes the system clipboard's text through Qt. Reading and writing fail the same way:
 * when the application has no clipboard, both raise the translated Error built by NoClipboard, so
 * the runner reports either failure with the same message.
 */
#include "shell/commands/clipboard_source.h"

#include "base/errors.h"
#include "platform/qt/qt_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace rze {

namespace {

// Builds a new error for each throw, so the message is translated when it is raised.
Error NoClipboard() {
    return Error(
        ClipboardSource::tr("Cannot open clipboard: no clipboard is available").toStdU16String());
}

} // namespace

std::u16string QtClipboardSource::Text() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw NoClipboard();
    }
    return clipboard->text().toStdU16String();
}

void QtClipboardSource::SetText(const std::u16string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw NoClipboard();
    }
    clipboard->setText(ToQString(text));
}

} // namespace rze
