/*
 * Lays out the status line's visible items side by side. setGeometry collects each item's wanted
 * width, has StatusLineWidths share out the room left after the gaps, and places each item,
 * mirrored for a right-to-left parent. sizeHint and minimumSize add up the same items, with one
 * spacing between neighbours. The layout owns its items and deletes them with itself.
 */
#include "shell/window/status_line_layout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <numeric>

namespace rze {

namespace {

// What the item asks for: a widget that lets its layout ignore its size hint still has a text
// it would like to show in full.
int WantedWidth(QLayoutItem& item) {
    if (QWidget* widget = item.widget()) {
        // The widget's own hint counts even when its size policy is Ignored, as the status text's
        // is, so the text's full length is what it wants.
        return std::max(widget->sizeHint().width(), item.minimumSize().width());
    }
    return item.sizeHint().width();
}

QList<QLayoutItem*> Shown(const QList<QLayoutItem*>& items) {
    QList<QLayoutItem*> shown;
    std::copy_if(items.begin(), items.end(), std::back_inserter(shown),
                 [](QLayoutItem* item) { return !item->isEmpty(); });
    return shown;
}

} // namespace

QList<int> StatusLineWidths(const QList<int>& wanted, int room) {
    QList<int> widths(wanted.size(), 0);
    if (wanted.isEmpty()) {
        return widths;
    }
    room = std::max(room, 0);
    const int others_want = std::accumulate(wanted.begin() + 1, wanted.end(), 0);
    // The text gets its wish, up to half the room, but never less than the others leave: wishes
    // 300, 100 and 50 in a room of 400 give max(min(300, 200), 250) = 250.
    widths[0] = std::max(std::min(wanted[0], room / 2), room - others_want);
    widths[0] = std::clamp(widths[0], 0, room);

    // The others share the rest: the smallest wish is met first, or as far as an equal share
    // goes, and what it leaves goes to the rest.
    QList<int> order(wanted.size() - 1);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&wanted](int a, int b) { return wanted[a] < wanted[b]; });
    int left = room - widths[0];
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Each part in turn may take an equal share of what is still left: 150 left for wishes of
        // 50 and 100 gives min(50, 75) = 50, then min(100, 100) = 100.
        const int share = left / static_cast<int>(order.size() - i);
        const int part = order[i];
        widths[part] = std::min(wanted[part], share);
        left -= widths[part];
    }
    // A text that asks for less than it has been given keeps the remainder at its end.
    widths[0] += left;
    return widths;
}

StatusLineLayout::StatusLineLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

StatusLineLayout::~StatusLineLayout() {
    qDeleteAll(items_);
}

void StatusLineLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int StatusLineLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* StatusLineLayout::itemAt(int index) const {
    return items_.value(index);
}

QLayoutItem* StatusLineLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize StatusLineLayout::sizeHint() const {
    const QList<QLayoutItem*> shown = Shown(items_);
    QSize size;
    for (QLayoutItem* item : shown) {
        size.rwidth() += WantedWidth(*item);
        size.setHeight(std::max(size.height(), item->sizeHint().height()));
    }
    size.rwidth() += spacing() * std::max<int>(0, static_cast<int>(shown.size()) - 1);
    return size;
}

QSize StatusLineLayout::minimumSize() const {
    const QList<QLayoutItem*> shown = Shown(items_);
    QSize size;
    for (QLayoutItem* item : shown) {
        size.rwidth() += item->minimumSize().width();
        size.setHeight(std::max(size.height(), item->minimumSize().height()));
    }
    size.rwidth() += spacing() * std::max<int>(0, static_cast<int>(shown.size()) - 1);
    return size;
}

Qt::Orientations StatusLineLayout::expandingDirections() const {
    return Qt::Horizontal;
}

void StatusLineLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QList<QLayoutItem*> shown = Shown(items_);
    if (shown.isEmpty()) {
        return;
    }
    // A negative spacing counts as no gap.
    const int gap = std::max(spacing(), 0);
    QList<int> wanted;
    for (QLayoutItem* item : shown) {
        wanted.append(WantedWidth(*item));
    }
    const int gaps = gap * static_cast<int>(shown.size() - 1);
    const QList<int> widths = StatusLineWidths(wanted, rect.width() - gaps);
    const Qt::LayoutDirection direction =
        parentWidget() != nullptr ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    int x = rect.x();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect place(x, rect.y(), widths[i], rect.height());
        // visualRect mirrors each place within rect for a right-to-left parent, so the text then
        // stands at the right end.
        shown[i]->setGeometry(QStyle::visualRect(direction, rect, place));
        x += widths[i] + gap;
    }
}

} // namespace rze
