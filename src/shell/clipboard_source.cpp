/*
 * Reads the system clipboard's text through Qt, and raises Error when the application has no
 * clipboard to read from.
 */
#include "clipboard_source.h"

#include "base/errors.h"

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

} // namespace rze
