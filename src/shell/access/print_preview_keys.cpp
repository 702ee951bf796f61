#include "shell/access/print_preview_keys.h"

#include "shell/access/focus_ring.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLayout>
#include <QMargins>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace rze {

namespace {

// Room kept beside the dialog for the frame the window manager draws.
constexpr int kFrameAllowance = 48;

// The control of a tool bar item that takes the focus: the item itself, or the first control
// in it (the page number box stands in a widget with its label).
QWidget* FocusTarget(QWidget& item) {
    if ((item.focusPolicy() & Qt::TabFocus) != 0) {
        return &item;
    }
    for (QWidget* child : item.findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

void PreparePreviewForKeys(QPrintPreviewDialog& preview) {
    // Never narrower than its bar, as far as the screen allows: a button that does not fit
    // hides behind the bar's extension button, where Tab does not find it. (The dialog's own
    // size hint is left alone: asked for now, before the pages are laid out, it would keep the
    // dialog as low as its bar.)
    if (const auto* bar = preview.findChild<QToolBar*>()) {
        const QMargins margins =
            preview.layout() != nullptr ? preview.layout()->contentsMargins() : QMargins();
        const QScreen* screen = preview.screen();
        const int room = screen != nullptr ? screen->availableGeometry().width() - kFrameAllowance
                                           : QWIDGETSIZE_MAX;
        preview.setMinimumWidth(
            std::min(bar->sizeHint().width() + margins.left() + margins.right(), room));
    }
    QWidget* previous = nullptr;
    if (auto* page_view = preview.findChild<QGraphicsView*>()) {
        FocusRing::Add(*page_view);
        page_view->setFocus(Qt::OtherFocusReason);
        previous = page_view;
    }
    // Qt names the print action with this text, in the language it is translated to: Qt's own
    // context and text, looked up as Qt looks them up, not one of ours.
    const QString print_text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QToolBar* bar : preview.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            QWidget* item = bar->widgetForAction(action);
            if (item == nullptr) {
                continue;
            }
            if (auto* button = qobject_cast<QToolButton*>(item)) {
                button->setFocusPolicy(Qt::TabFocus);
            }
            if (action->text() == print_text) {
                action->setShortcut(QKeySequence::Print);
            }
            if (QWidget* target = FocusTarget(*item)) {
                if (previous != nullptr) {
                    QWidget::setTabOrder(previous, target);
                }
                previous = target;
            }
        }
    }
}

} // namespace rze
