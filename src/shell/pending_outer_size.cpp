/*
 * Keeps a window's outer size while its frame still adds nothing to it, then, once the frame has a
 * size, resizes the window so that frame and content together reach that outer size.
 */
#include "pending_outer_size.h"

#include <QWidget>

namespace rze {

namespace {

QSize FrameOf(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

} // namespace

void PendingOuterSize::Remember(const QWidget& window) {
    if (FrameOf(window).isNull()) {
        outer_ = window.frameGeometry().size();
    } else {
        // A framed window needs no later fix, so any earlier pending size is dropped.
        outer_.reset();
    }
}

void PendingOuterSize::Apply(QWidget& window) {
    if (!outer_) {
        return;
    }
    // A maximized or minimized window has the size its state gives it.
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        outer_.reset();
        return;
    }
    const QSize frame = FrameOf(window);
    if (frame.isNull()) {
        return;
    }
    const QSize outer = *outer_;
    outer_.reset();
    window.resize(outer - frame);
}

} // namespace rze
