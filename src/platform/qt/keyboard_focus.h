#pragma once

class QWidget;

// The keyboard focus after a dialog of the system. Wine under a window manager leaves it with no
// window after its own file dialog: the manager gives it to no window, as the dialog's owner is
// still disabled when the dialog goes, and Wine cannot ask the manager for it for a window the
// manager frames. The manager gives the focus to a window as it appears.
namespace rze {

// True when `window`, a shown top-level window, is not the system's foreground window just after
// a dialog of the system closed: on Windows the system has made the dialog's owner the
// foreground window by then; elsewhere always false.
bool ForegroundLostAfterSystemDialog(const QWidget& window);

// Hides `window` and shows it again at once, so that the window manager gives it the keyboard
// focus, and makes it the foreground window. Only on Windows; elsewhere it does nothing.
void RegainKeyboardFocus(QWidget& window);

} // namespace rze
