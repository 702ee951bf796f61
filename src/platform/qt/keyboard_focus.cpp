#include "platform/qt/keyboard_focus.h"

#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rze {

#ifdef _WIN32

bool ForegroundLostAfterSystemDialog(const QWidget& window) {
    return ::GetForegroundWindow() != reinterpret_cast<HWND>(window.winId());
}

void RegainKeyboardFocus(QWidget& window) {
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    ::ShowWindow(handle, SW_HIDE);
    ::ShowWindow(handle, SW_SHOW);
    ::SetForegroundWindow(handle);
}

#else

bool ForegroundLostAfterSystemDialog(const QWidget& /*window*/) {
    return false;
}

void RegainKeyboardFocus(QWidget& /*window*/) {}

#endif

} // namespace rze
