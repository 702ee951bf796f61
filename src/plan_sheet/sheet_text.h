#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextOption>

class QPainter;
class QPaintDevice;

// The pieces of text a plan sheet is set in, measured in the units of the painter's device.
namespace rze {

// Lengths in millimetres on the painter's device.
class Ruler {
public:
    explicit Ruler(const QPainter& painter);
    double operator()(double millimetres) const { return millimetres * pixels_per_millimetre_; }

private:
    double pixels_per_millimetre_;
};

// DejaVu Sans, or DejaVu Sans Mono for numbers that line up, in points of the device.
QFont SheetFont(double points, bool bold = false, bool fixed = false);

// The text broken into the lines it takes in `width`, at most `max_lines` of them: the last
// line of a longer text ends in "…". The lines are joined with '\n'.
QString FitLines(const QString& text, const QFont& font, double width, int max_lines,
                 QPaintDevice* device);

// Text set from the top of an area downwards, each piece under the one before. A flow that does
// not draw only measures, so a page can be planned before it is drawn.
class TextFlow {
public:
    TextFlow(QPainter& painter, const QRectF& area, bool draw);

    QPainter& Painter() const { return painter_; }
    const Ruler& Mm() const { return mm_; }
    bool Draws() const { return draw_; }
    double Y() const { return y_; }
    // The area below what has been set.
    QRectF Rest() const;

    void Skip(double height) { y_ += height; }
    // Wrapped text at the left edge.
    void Paragraph(const QString& text, const QFont& font,
                   QTextOption::WrapMode wrap = QTextOption::WordWrap);
    // A label in bold and its value after it, wrapped under the value's column.
    void Field(const QString& label, const QString& value,
               QTextOption::WrapMode wrap = QTextOption::WordWrap,
               const QFont& value_font = SheetFont(10));
    // The height the text would take in the area's width.
    double Height(const QString& text, const QFont& font,
                  QTextOption::WrapMode wrap = QTextOption::WordWrap) const;

private:
    double Set(const QRectF& area, const QString& text, const QFont& font,
               QTextOption::WrapMode wrap) const;

    QPainter& painter_;
    Ruler mm_;
    QRectF area_;
    bool draw_;
    double y_;
};

} // namespace rze
