/*
 * Provides the units, fonts and text measuring that the plan sheet is set with. Ruler turns
 * millimetres into device pixels, and FitLines caps a text at a number of wrapped lines. TextFlow
 * keeps a running y inside an area, and each Paragraph or Field moves it down by the height the
 * text took. A flow built with draw false goes through exactly the same measuring as one that
 * draws, so a page planned with one lands the same with the other.
 */
#include "sheet_text.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

namespace rze {

namespace {

constexpr double kMillimetresPerInch = 25.4;

} // namespace

Ruler::Ruler(const QPainter& painter)
    : pixels_per_millimetre_(painter.device()->logicalDpiY() / kMillimetresPerInch) {}

QFont SheetFont(double points, bool bold, bool fixed) {
    QFont font(fixed ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString FitLines(const QString& text, const QFont& font, double width, int max_lines,
                 QPaintDevice* device) {
    QString flat = text;
    // Breaks in the text are flattened to spaces, so only the width decides where lines end.
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextLayout layout(flat, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With max_lines 3, lines one and two are taken as laid out, and the third gets all the
        // rest of the text, cut to the width. A max_lines of 0 or less never matches here, so no
        // limit applies.
        if (lines.size() + 1 == max_lines) {
            QString last =
                QFontMetricsF(font, device)
                    .elidedText(flat.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            // "in…" rather than "in …" where the cut falls after a word.
            const QString ellipsis(QChar(0x2026));
            if (last.endsWith(QLatin1Char(' ') + ellipsis)) {
                // The space and the ellipsis are dropped together, then the ellipsis is put back
                // right after the word.
                last = last.chopped(2).trimmed() + ellipsis;
            }
            lines << last;
            break;
        }
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

TextFlow::TextFlow(QPainter& painter, const QRectF& area, bool draw)
    : painter_(painter), mm_(painter), area_(area), draw_(draw), y_(area.top()) {}

QRectF TextFlow::Rest() const {
    return QRectF(area_.left(), y_, area_.width(), area_.bottom() - y_);
}

double TextFlow::Set(const QRectF& area, const QString& text, const QFont& font,
                     QTextOption::WrapMode wrap) const {
    painter_.setFont(font);
    QTextOption option;
    option.setWrapMode(wrap);
    // The text is measured whether or not it is drawn, which keeps measuring and drawing flows in
    // step.
    const QRectF used = painter_.boundingRect(area, text, option);
    if (draw_) {
        painter_.drawText(area, text, option);
    }
    return used.height();
}

void TextFlow::Paragraph(const QString& text, const QFont& font, QTextOption::WrapMode wrap) {
    y_ += Set(Rest(), text, font, wrap);
}

void TextFlow::Field(const QString& label, const QString& value, QTextOption::WrapMode wrap,
                     const QFont& value_font) {
    const QRectF rest = Rest();
    const double label_width = mm_(28);
    // The label's height is not used; only the value's height moves the flow down.
    Set(QRectF(rest.left(), rest.top(), label_width, rest.height()), label, SheetFont(10, true),
        QTextOption::WordWrap);
    y_ += Set(
        QRectF(rest.left() + label_width, rest.top(), rest.width() - label_width, rest.height()),
        value, value_font, wrap);
}

double TextFlow::Height(const QString& text, const QFont& font, QTextOption::WrapMode wrap) const {
    painter_.setFont(font);
    QTextOption option;
    option.setWrapMode(wrap);
    // The area's own height does not limit the measure.
    return painter_.boundingRect(QRectF(area_.left(), 0, area_.width(), 1e9), text, option)
        .height();
}

} // namespace rze
