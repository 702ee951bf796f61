#include "shell/window/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace rze {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QRect ElidedLabel::TextArea() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), mode_, TextArea().width());
}

QSize ElidedLabel::minimumSizeHint() const {
    QSize size = QLabel::minimumSizeHint();
    const int around = width() - contentsRect().width() + 2 * margin();
    size.setWidth(around + fontMetrics().horizontalAdvance(QChar(0x2026)));
    return size;
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextArea(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

} // namespace rze
