// The main window's size limits: the minimum outer size, frame included, kept as the frame
// becomes known or changes.
#include "platform/qt/widget_window.h"
#include "shell/window/main_window.h"

#include <QEvent>

namespace rze {

void TfRiri_UHF_Radio::FormConstrainedResize(int& MinWidth, int& MinHeight, int&, int&) {
    MinWidth = kMinimumOuterWidth;
    MinHeight = kMinimumOuterHeight;
}

void TfRiri_UHF_Radio::ApplyMinimumSize() {
    int min_width = 0;
    int min_height = 0;
    int max_width = maximumWidth();
    int max_height = maximumHeight();
    FormConstrainedResize(min_width, min_height, max_width, max_height);
    // Qt's minimum is the client's; the frame (none before the window manager framed the
    // window, and none offscreen) makes up the rest of the outer size.
    const QSize frame = FrameSize(*this).expandedTo({0, 0});
    const QSize minimum = (QSize(min_width, min_height) - frame).expandedTo({0, 0});
    if (minimumSize() != minimum) {
        setMinimumSize(minimum);
    }
}

bool TfRiri_UHF_Radio::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        // The frame is known, or changes, only once the window is on the screen.
        ApplyMinimumSize();
        pending_outer_size_.Apply(*this);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

} // namespace rze
