#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace rze {

// Makes `window` the active window again and gives the keys to `control`, a control in it (or
// leaves them where the window has them, when there is none): at once, and once more after the
// events queued meanwhile, unless another dialog has opened by then. A system may activate
// another window as its dialog closes, or none at all (Wine after its own file dialog), and a
// window that is not active gets no keys until a click. After a dialog of the system (a native
// file dialog), a window that lost the foreground meanwhile is shown anew, which is what makes a
// window manager under Wine give it the keys.
void GiveKeysBack(QWidget& window, QWidget* control, bool after_system_dialog = false);

// Gives every modal dialog or question the keyboard focus as it opens, whatever ran before it,
// and gives the focus back to the control that had it once the dialog closes. Installed on the
// application, so each dialog gets it without code of its own; the windowing system alone would
// leave a dialog opened right after a menu closed, or a window whose dialog just closed, without
// the keys now and then.
class ModalFocus : public QObject {
public:
    // `fallback` takes the focus back when the control that had it is gone or is a menu bar.
    ModalFocus(QWidget& fallback, QObject* parent);
    ~ModalFocus() override;
    ModalFocus(const ModalFocus&) = delete;
    ModalFocus& operator=(const ModalFocus&) = delete;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Opened {
        QPointer<QWidget> dialog;
        QPointer<QWidget> had_focus;
    };

    void Shown(QWidget& dialog);
    void Hidden(QWidget& dialog);

    QPointer<QWidget> fallback_;
    std::vector<Opened> opened_;
};

} // namespace rze
