/*
 * Remember keeps the outer size only while FrameSize gives a null size, and otherwise drops any
 * size kept before; Apply keeps waiting until FrameSize is no longer null, then uses the size
 * once.
 */
#include "shell/window/pending_outer_size.h"

#include "platform/qt/widget_window.h"

#include <QWidget>

namespace rze {

void PendingOuterSize::Remember(const QWidget& window) {
    if (FrameSize(window).isNull()) {
        outer_ = window.frameGeometry().size();
    } else {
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
    const QSize frame = FrameSize(window);
    if (frame.isNull()) {
        return;
    }
    const QSize outer = *outer_;
    outer_.reset();
    // The client is the outer size less the frame: an outer 800x600 with a frame of 16x39 gives a
    // client of 784x561.
    window.resize(outer - frame);
}

} // namespace rze
