#include "modal_focus.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>

namespace rze {

namespace {

bool IsModalWindow(const QObject& object) {
    if (!object.isWidgetType()) {
        return false;
    }
    const auto& widget = static_cast<const QWidget&>(object);
    return widget.isWindow() && widget.isModal() && widget.windowType() != Qt::Popup;
}

void Activate(QWidget& window) {
    window.raise();
    window.activateWindow();
}

} // namespace

ModalFocus::ModalFocus(QWidget& fallback, QObject* parent) : QObject(parent), fallback_(&fallback) {
    qApp->installEventFilter(this);
}

ModalFocus::~ModalFocus() {
    qApp->removeEventFilter(this);
}

bool ModalFocus::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Show && IsModalWindow(*object)) {
        Shown(*static_cast<QWidget*>(object));
    } else if (event->type() == QEvent::Hide && IsModalWindow(*object)) {
        Hidden(*static_cast<QWidget*>(object));
    }
    return QObject::eventFilter(object, event);
}

void ModalFocus::Shown(QWidget& dialog) {
    QWidget* had_focus = QApplication::focusWidget();
    if (had_focus == nullptr || qobject_cast<QMenuBar*>(had_focus) != nullptr ||
        dialog.isAncestorOf(had_focus)) {
        had_focus = fallback_;
    }
    opened_.push_back({&dialog, had_focus});
    // Asked for at once, the activation waits for the window to be mapped; asked again once the
    // events already queued (a menu's closing among them) are handled, it wins over them.
    Activate(dialog);
    QTimer::singleShot(0, &dialog, [dialog = QPointer<QWidget>(&dialog)] {
        if (dialog != nullptr && dialog->isVisible() && !dialog->isActiveWindow() &&
            QApplication::activeModalWidget() == dialog) {
            Activate(*dialog);
        }
    });
}

void ModalFocus::Hidden(QWidget& dialog) {
    QPointer<QWidget> had_focus;
    for (auto it = opened_.begin(); it != opened_.end();) {
        if (it->dialog == &dialog) {
            had_focus = it->had_focus;
        }
        it = it->dialog == nullptr || it->dialog == &dialog ? opened_.erase(it) : it + 1;
    }
    if (had_focus == nullptr || !had_focus->isVisible()) {
        had_focus = fallback_;
    }
    if (had_focus == nullptr || !had_focus->isVisible()) {
        return;
    }
    // The focus goes back when the window is active again; a dialog that opens next takes it
    // from there.
    had_focus->setFocus(Qt::OtherFocusReason);
    if (QApplication::activeModalWidget() == nullptr ||
        QApplication::activeModalWidget() == had_focus->window()) {
        Activate(*had_focus->window());
    }
}

} // namespace rze
