/*
 * Reads and sets a top-level widget's window state and its outer geometry, converting between
 * frame and client sizes with FrameSize.
 */
#include "platform/qt/widget_window.h"

#include <QWidget>

namespace rze {

QSize FrameSize(const QWidget& widget) {
    // A frame of 1010×740 around a 1000×700 client gives 10×40.
    return widget.frameGeometry().size() - widget.size();
}

WindowState WidgetWindow::State() const {
    const Qt::WindowStates state = widget_.windowState();
    if (state.testFlag(Qt::WindowMinimized)) {
        return WindowState::kMinimized;
    }
    // Full screen is reported as maximized.
    if (state.testFlag(Qt::WindowMaximized) || state.testFlag(Qt::WindowFullScreen)) {
        return WindowState::kMaximized;
    }
    return WindowState::kNormal;
}

void WidgetWindow::SetState(WindowState state) {
    // Only the three state flags are cleared, so other state flags survive; kNormal adds none.
    Qt::WindowStates flags =
        widget_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == WindowState::kMinimized) {
        flags |= Qt::WindowMinimized;
    } else if (state == WindowState::kMaximized) {
        flags |= Qt::WindowMaximized;
    }
    widget_.setWindowState(flags);
}

// For a window, x() and y() are the frame's position and move() takes the frame's position.
std::int32_t WidgetWindow::Left() const {
    return widget_.frameGeometry().x();
}
std::int32_t WidgetWindow::Top() const {
    return widget_.frameGeometry().y();
}
std::int32_t WidgetWindow::Width() const {
    return widget_.frameGeometry().width();
}
std::int32_t WidgetWindow::Height() const {
    return widget_.frameGeometry().height();
}

void WidgetWindow::SetLeft(std::int32_t left) {
    // Keeps the frame's current top.
    widget_.move(left, widget_.frameGeometry().y());
}

void WidgetWindow::SetTop(std::int32_t top) {
    widget_.move(widget_.frameGeometry().x(), top);
}

// resize() sets the client size, which is the frame less its borders; it keeps the minimum.
void WidgetWindow::SetWidth(std::int32_t width) {
    // With frame borders 10 pixels wide in total, SetWidth(800) resizes the client to 790, so
    // Width() reads 800 again; the client height stays unchanged.
    widget_.resize(width - FrameSize(widget_).width(), widget_.height());
}

void WidgetWindow::SetHeight(std::int32_t height) {
    widget_.resize(widget_.width(), height - FrameSize(widget_).height());
}

} // namespace rze
