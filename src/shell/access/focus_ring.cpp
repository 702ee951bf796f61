#include "shell/access/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

namespace rze {

void FocusRing::Add(QAbstractScrollArea& area) {
    new FocusRing(area);
}

FocusRing::FocusRing(QAbstractScrollArea& area)
    : QObject(&area), area_(area), viewport_(area.viewport()) {
    viewport_->installEventFilter(this);
    // The focus may be on a control inside the area too, such as a table's cell editor.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (Within(old) || Within(now)) {
            Repaint();
        }
    });
    // Scrolling moves the pixels on the screen, the ring's among them: it is drawn again.
    for (const QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (AreaHasFocus()) {
                Repaint();
            }
        });
    }
}

bool FocusRing::Within(const QWidget* widget) const {
    return widget != nullptr && (widget == &area_ || area_.isAncestorOf(widget));
}

bool FocusRing::AreaHasFocus() const {
    return area_.isActiveWindow() && Within(QApplication::focusWidget());
}

void FocusRing::Repaint() const {
    if (viewport_ != nullptr) {
        viewport_->update();
    }
}

bool FocusRing::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Paint && object == viewport_ && !painting_area_) {
        // The area paints its content first; the ring goes over it.
        painting_area_ = true;
        QCoreApplication::sendEvent(object, event);
        painting_area_ = false;
        if (AreaHasFocus()) {
            QWidget& viewport = *viewport_;
            QPainter painter(&viewport);
            const QColor colour = viewport.palette().color(QPalette::Active, QPalette::Highlight);
            const QRect all = viewport.rect();
            painter.fillRect(QRect(all.left(), all.top(), all.width(), kWidth), colour);
            painter.fillRect(QRect(all.left(), all.bottom() - kWidth + 1, all.width(), kWidth),
                             colour);
            painter.fillRect(QRect(all.left(), all.top(), kWidth, all.height()), colour);
            painter.fillRect(QRect(all.right() - kWidth + 1, all.top(), kWidth, all.height()),
                             colour);
        }
        return true;
    }
    return QObject::eventFilter(object, event);
}

} // namespace rze
