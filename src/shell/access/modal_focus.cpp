#include "shell/access/modal_focus.h"

#include "platform/qt/keyboard_focus.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <chrono>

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

// A dialog of the system (a file dialog on Windows) stands behind a Qt dialog that is never on
// the screen; the system activates its own window.
bool OnScreen(const QWidget& dialog) {
    return !dialog.testAttribute(Qt::WA_DontShowOnScreen);
}

// How long after a dialog closed the window asks for the activation once more.
constexpr std::chrono::milliseconds kSecondActivation{150};

// True when no other modal dialog than `window` itself is open.
bool MayActivate(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == &window;
}

} // namespace

void GiveKeysBack(QWidget& window, QWidget* control, bool after_system_dialog) {
    if (!window.isVisible()) {
        return;
    }
    // The window gives the keys back to its focus widget when it is active again.
    if (control != nullptr && control->isVisible() && control->window() == &window) {
        control->setFocus(Qt::OtherFocusReason);
    }
    if (after_system_dialog && MayActivate(window) && ForegroundLostAfterSystemDialog(window)) {
        RegainKeyboardFocus(window);
    }
    if (MayActivate(window)) {
        Activate(window);
    }
    // Activations arrive as events: another window's may still be on its way. Asked again
    // after it, and once more a moment later for a system that is slower about it.
    const QPointer<QWidget> later(&window);
    QTimer::singleShot(0, &window, [later] {
        if (later != nullptr && later->isVisible() && MayActivate(*later)) {
            Activate(*later);
        }
    });
    QTimer::singleShot(kSecondActivation, &window, [later] {
        if (later != nullptr && later->isVisible() && !later->isActiveWindow() &&
            MayActivate(*later)) {
            Activate(*later);
        }
    });
}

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
    if (!OnScreen(dialog)) {
        return;
    }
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
    GiveKeysBack(*had_focus->window(), had_focus, !OnScreen(dialog));
}

} // namespace rze
