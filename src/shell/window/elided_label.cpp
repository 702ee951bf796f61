/*
 * Draws a one-line label whose text is shortened to the room it is given. TextArea works out that
 * room: the contents rectangle less the margins, narrowed further by the width of the mark's
 * symbol. ShownText shortens the text to that width. paintEvent calls both on every paint and
 * draws the tint first, then the symbol, then the text. Both size hints add the symbol's width, so
 * layouts leave room for it.
 */
#include "shell/window/elided_label.h"

#include "shell/table/row_mark_colours.h"
#include "shell/table/row_mark_symbols.h"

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
    QRect area = contentsRect().adjusted(m, m, -m, -m);
    if (mark_) {
        // The symbol stands right of the text, as in a marked cell.
        area.setRight(contentsRect().right() -
                      RowMarkSymbolsWidth(RowMarkKinds().Add(*mark_), contentsRect().height()));
    }
    return area;
}

void ElidedLabel::SetMark(std::optional<RowMarkKind> kind) {
    // Setting the same mark again causes no relayout and no repaint.
    if (mark_ == kind) {
        return;
    }
    mark_ = kind;
    // The symbol takes room beside the text.
    updateGeometry();
    update();
}

QString ElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), mode_, TextArea().width());
}

QSize ElidedLabel::minimumSizeHint() const {
    QSize size = QLabel::minimumSizeHint();
    // For example, width 100, contents 96 and margin 2 give around 4 + 4 = 8 pixels, to which the
    // "…" and the symbol are added.
    const int around = width() - contentsRect().width() + 2 * margin();
    size.setWidth(around + fontMetrics().horizontalAdvance(QChar(0x2026)) + SymbolWidth());
    return size;
}

QSize ElidedLabel::sizeHint() const {
    QSize size = QLabel::sizeHint();
    // The whole text plus the symbol, so an unshortened label fits beside its mark.
    size.setWidth(size.width() + SymbolWidth());
    return size;
}

int ElidedLabel::SymbolWidth() const {
    return mark_ ? RowMarkSymbolsWidth(RowMarkKinds().Add(*mark_), contentsRect().height()) : 0;
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    // A copy of the palette, so the tint's text colour applies to this paint only.
    QPalette colours = palette();
    if (mark_) {
        // The tint the table gives a row of this mark, in the window's scheme.
        const RowColours tint = RowColoursFor(*mark_, palette());
        painter.fillRect(contentsRect(), tint.background);
        colours.setColor(foregroundRole(), tint.text);
        PaintRowMarkSymbols(painter, contentsRect(), RowMarkKinds().Add(*mark_), tint.text,
                            tint.background);
    }
    // visualAlignment mirrors left and right alignment in a right-to-left layout.
    style()->drawItemText(&painter, TextArea(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), colours,
                          isEnabled(), ShownText(), foregroundRole());
}

} // namespace rze
