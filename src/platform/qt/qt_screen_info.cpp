/*
 * Reports the screens of the running QGuiApplication, converting Qt's inclusive rectangles to
 * ScreenRect's right = left + width form.
 */
#include "platform/qt/qt_screen_info.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace rze {
namespace {

// QRect::right() is left + width - 1; the screen rectangle's right is left + width.
ScreenRect FromQRect(const QRect& rect) {
    // A 1920-pixel-wide screen at x 0 gives right 1920, where QRect::right() would be 1919.
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

} // namespace

int QtScreenInfo::MonitorCount() const {
    return static_cast<int>(QGuiApplication::screens().size());
}

ScreenRect QtScreenInfo::PrimaryWorkArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? FromQRect(screen->availableGeometry()) : ScreenRect{};
}

ScreenRect QtScreenInfo::VirtualScreen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The virtual geometry covers every screen of the primary screen's virtual desktop.
    return screen != nullptr ? FromQRect(screen->virtualGeometry()) : ScreenRect{};
}

} // namespace rze
