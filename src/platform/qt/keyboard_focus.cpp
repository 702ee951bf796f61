#include "platform/qt/keyboard_focus.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rze {

#ifdef _WIN32

namespace {

// The window's handle when it is a window of the system that this process owns; null otherwise,
// as on the offscreen platform, whose identifiers are no handles: a message sent to another
// process's window would wait on that process.
HWND OwnHandle(const QWidget& window) {
    if (QGuiApplication::platformName() != QStringLiteral("windows")) {
        return nullptr;
    }
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    DWORD process = 0;
    if (!::IsWindow(handle) || ::GetWindowThreadProcessId(handle, &process) == 0 ||
        process != ::GetCurrentProcessId()) {
        return nullptr;
    }
    return handle;
}

} // namespace

bool ForegroundLostAfterSystemDialog(const QWidget& window) {
    const HWND handle = OwnHandle(window);
    return handle != nullptr && ::GetForegroundWindow() != handle;
}

void RegainKeyboardFocus(QWidget& window) {
    const HWND handle = OwnHandle(window);
    if (handle == nullptr) {
        return;
    }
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
