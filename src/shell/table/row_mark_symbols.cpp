#include "shell/table/row_mark_symbols.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace rze {

namespace {

// The margin right of the symbols and the gap between two of them.
constexpr int kMargin = 3;

// The side of a symbol's square in a cell `height` pixels high.
int SymbolSize(int height) {
    return std::clamp(height - 6, 8, 16);
}

// The place of a kind, counted from the cell's right end. The warning stands rightmost: a row
// marked by it alone keeps the most room for its text, which is then often longer than four
// decimals ("470.00625") or a number split at a comma.
int PlaceOf(RowMarkKind kind) {
    return static_cast<int>(kind);
}

// A triangle standing on its base, with "!" cut out of it.
void PaintWarning(QPainter& painter, const QRectF& box, const QColor& colour,
                  const QColor& background) {
    const QPolygonF triangle{
        {box.left(), box.bottom()}, {box.center().x(), box.top()}, {box.right(), box.bottom()}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    const qreal stroke = std::max<qreal>(1.5, box.width() / 7);
    const qreal x = box.center().x() - stroke / 2;
    painter.setBrush(background);
    painter.drawRect(QRectF(x, box.top() + box.height() * 0.38, stroke, box.height() * 0.33));
    painter.drawRect(QRectF(x, box.bottom() - box.height() * 0.2, stroke, stroke));
}

// A sheet with a folded corner and lines of writing cut out of it: the licence.
void PaintLicence(QPainter& painter, const QRectF& box, const QColor& colour,
                  const QColor& background) {
    const qreal width = box.width() * 0.8;
    const QRectF sheet(box.center().x() - width / 2, box.top(), width, box.height());
    const qreal fold = width * 0.35;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(outline);
    painter.setBrush(background);
    const qreal line = std::max<qreal>(1.0, box.height() / 10);
    const qreal inset = width * 0.2;
    for (const qreal at : {0.45, 0.62, 0.79}) {
        painter.drawRect(QRectF(sheet.left() + inset, sheet.top() + sheet.height() * at,
                                sheet.width() - 2 * inset, line));
    }
}

// "≠": two bars and a stroke across them.
void PaintDifference(QPainter& painter, const QRectF& box, const QColor& colour) {
    QPen pen(colour, std::max<qreal>(1.5, box.width() / 7), Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal left = box.left() + box.width() * 0.05;
    const qreal right = box.right() - box.width() * 0.05;
    for (const qreal at : {0.36, 0.64}) {
        const qreal y = box.top() + box.height() * at;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    painter.drawLine(QPointF(box.left() + box.width() * 0.3, box.bottom()),
                     QPointF(box.right() - box.width() * 0.3, box.top()));
}

} // namespace

QRectF RowMarkSymbolBox(const QRect& cell, RowMarkKind kind) {
    const int size = SymbolSize(cell.height());
    const int right = cell.right() + 1 - kMargin - PlaceOf(kind) * (size + kMargin);
    return {static_cast<qreal>(right - size), cell.top() + (cell.height() - size) / 2.0,
            static_cast<qreal>(size), static_cast<qreal>(size)};
}

int RowMarkSymbolsWidth(RowMarkKinds kinds, int height) {
    int places = 0;
    for (int kind = 0; kind < kRowMarkKindCount; ++kind) {
        if (kinds.Has(static_cast<RowMarkKind>(kind))) {
            places = std::max(places, PlaceOf(static_cast<RowMarkKind>(kind)) + 1);
        }
    }
    return places == 0 ? 0 : places * (SymbolSize(height) + kMargin) + kMargin;
}

void PaintRowMarkSymbols(QPainter& painter, const QRect& cell, RowMarkKinds kinds,
                         const QColor& colour, const QColor& background) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (kinds.Has(RowMarkKind::kWarning)) {
        PaintWarning(painter, RowMarkSymbolBox(cell, RowMarkKind::kWarning), colour, background);
    }
    if (kinds.Has(RowMarkKind::kLicence)) {
        PaintLicence(painter, RowMarkSymbolBox(cell, RowMarkKind::kLicence), colour, background);
    }
    if (kinds.Has(RowMarkKind::kDifference)) {
        PaintDifference(painter, RowMarkSymbolBox(cell, RowMarkKind::kDifference), colour);
    }
    painter.restore();
}

} // namespace rze
