/*
 * Refuses a focused control's claim on any key that matches one of the menu's shortcuts, so the
 * shortcut takes it.
 */
#include "shell/access/menu_key_pass_through.h"

#include <QKeyEvent>

namespace rze {

bool MenuKeyPassThrough::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The keypad modifier is dropped so keypad Ins or Del match the stored sequences.
        const QKeySequence pressed(
            QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
        if (keys_.contains(pressed)) {
            // Neither accepted nor delivered: the shortcut takes the key.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(object, event);
}

} // namespace rze
