#include "sheet_layout.h"

#include "platform/qt/qt_text.h"
#include "support/version_info.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QTextOption>

namespace rze {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMarginMillimetres = 15;
constexpr const char* kBankLetters[] = {"L", "M", "H"};

// Lengths in millimetres on the painter's device, and fonts in points of it.
class Ruler {
public:
    explicit Ruler(const QPainter& painter)
        : pixels_per_millimetre_(painter.device()->logicalDpiY() / kMillimetresPerInch) {}
    double operator()(double millimetres) const { return millimetres * pixels_per_millimetre_; }

private:
    double pixels_per_millimetre_;
};

QFont SheetFont(double points, bool bold = false, bool fixed = false) {
    QFont font(fixed ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws wrapped text from the top of `area` and returns the height it took.
double DrawParagraph(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
                     QTextOption::WrapMode wrap = QTextOption::WordWrap) {
    painter.setFont(font);
    QTextOption option;
    option.setWrapMode(wrap);
    const QRectF used = painter.boundingRect(area, text, option);
    painter.drawText(area, text, option);
    return used.height();
}

// A label in bold and its value after it, wrapped under the value's column.
double DrawField(QPainter& painter, const Ruler& mm, const QRectF& area, const QString& label,
                 const QString& value, QTextOption::WrapMode wrap = QTextOption::WordWrap) {
    const double label_width = mm(28);
    DrawParagraph(painter, QRectF(area.left(), area.top(), label_width, area.height()), label,
                  SheetFont(10, true));
    return DrawParagraph(
        painter,
        QRectF(area.left() + label_width, area.top(), area.width() - label_width, area.height()),
        value, SheetFont(10), wrap);
}

// The three banks side by side, nine channels each: "L1" and its frequency, or "(none)".
double DrawChannels(QPainter& painter, const Ruler& mm, const QRectF& area,
                    const ReceiverChannels& channels) {
    const double row_height = mm(8);
    const double bank_width = area.width() / 3;
    const double name_width = mm(14);
    painter.setPen(QPen(Qt::black, mm(0.25)));
    for (int bank = 0; bank < 3; ++bank) {
        const double left = area.left() + bank * bank_width;
        const QRectF heading(left, area.top(), bank_width - mm(4), row_height);
        painter.setFont(SheetFont(11, true));
        painter.drawText(heading.adjusted(mm(1), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Bank %1").arg(QLatin1String(kBankLetters[bank])));
        painter.setFont(SheetFont(8));
        painter.drawText(heading.adjusted(name_width, 0, -mm(1), 0),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("MHz"));
        for (int channel = 0; channel < kRowsPerBank; ++channel) {
            const int index = bank * kRowsPerBank + channel;
            const QRectF row(left, area.top() + (channel + 1) * row_height, bank_width - mm(4),
                             row_height);
            painter.drawLine(row.topLeft(), row.topRight());
            painter.setFont(SheetFont(11, true));
            painter.drawText(QRectF(row.left() + mm(1), row.top(), name_width, row_height),
                             Qt::AlignLeft | Qt::AlignVCenter, ToQString(ChannelName(index + 1)));
            const auto& value = channels[static_cast<std::size_t>(index)];
            painter.setFont(SheetFont(11, false, true));
            painter.setPen(value ? Qt::black : Qt::gray);
            painter.drawText(
                row.adjusted(name_width, 0, -mm(1), 0), Qt::AlignRight | Qt::AlignVCenter,
                value ? ToQString(ChannelFrequencyText(*value)) : QStringLiteral("(none)"));
            painter.setPen(QPen(Qt::black, mm(0.25)));
        }
        const double bottom = area.top() + (kRowsPerBank + 1) * row_height;
        painter.drawLine(QPointF(left, bottom), QPointF(left + bank_width - mm(4), bottom));
    }
    return (kRowsPerBank + 1) * row_height;
}

} // namespace

QPageSize::PageSizeId PageSizeForLocale(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::ElSalvador:
    case QLocale::DominicanRepublic:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

void PaintPlanSheet(QPainter& painter, const QRectF& area, const PlanSheet& sheet) {
    const Ruler mm(painter);
    painter.save();
    painter.setPen(Qt::black);
    double y = area.top();
    auto rest = [&] {
        return QRectF(area.left(), y, area.width(), area.bottom() - y);
    };

    y += DrawParagraph(painter, rest(), QStringLiteral("Channel plan"), SheetFont(18, true));
    y += DrawParagraph(painter, rest(),
                       QStringLiteral("UHF data radio, 27 channels as the receiver takes them "
                                      "from the file"),
                       SheetFont(9));
    y += mm(6);
    y += DrawField(painter, mm, rest(), QStringLiteral("File"), sheet.file_name) + mm(1.5);
    y += DrawField(painter, mm, rest(), QStringLiteral("Folder"), sheet.folder,
                   QTextOption::WrapAtWordBoundaryOrAnywhere) +
         mm(1.5);
    y += DrawField(painter, mm, rest(), QStringLiteral("Printed"),
                   sheet.printed.toString(QStringLiteral("yyyy-MM-dd HH:mm t"))) +
         mm(8);

    y += DrawChannels(painter, mm, rest(), sheet.channels) + mm(8);

    // The licence findings come from the licence check once a list is loaded.
    y += DrawParagraph(painter, rest(), QStringLiteral("Licence check"), SheetFont(11, true)) +
         mm(1.5);
    QString findings = QStringLiteral("No licence list loaded.");
    if (sheet.licence_findings) {
        findings =
            sheet.licence_summary.isEmpty() ? QString() : sheet.licence_summary + QLatin1Char('\n');
        findings += sheet.licence_findings->isEmpty()
                        ? QStringLiteral("No findings.")
                        : sheet.licence_findings->join(QLatin1Char('\n'));
    }
    y += DrawParagraph(painter, rest(), findings, SheetFont(10)) + mm(8);

    y +=
        DrawParagraph(painter, rest(), QStringLiteral("SHA-256 of the file"), SheetFont(11, true)) +
        mm(1.5);
    y += DrawParagraph(painter, rest(), sheet.sha256, SheetFont(10, false, true),
                       QTextOption::WrapAnywhere) +
         mm(12);

    y += DrawParagraph(painter, rest(),
                       QStringLiteral("Checked against the receiver by: ______________________"
                                      "    Date: ____________"),
                       SheetFont(10));

    // The program that made the sheet, at the foot of the page.
    painter.setFont(SheetFont(8));
    painter.setPen(Qt::darkGray);
    painter.drawText(area, Qt::AlignBottom | Qt::AlignRight,
                     QStringLiteral("Riri Zazoz Erozide ") +
                         ToQString(VersionInfoItem(kFileVersion, false)));
    painter.restore();
}

void RenderPlanSheet(QPagedPaintDevice& device, const PlanSheet& sheet) {
    QPainter painter(&device);
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiY());
    PaintPlanSheet(painter, QRectF(0, 0, area.width(), area.height()), sheet);
}

QByteArray PlanSheetPdf(const PlanSheet& sheet, QPageSize::PageSizeId page_size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Channel plan ") + sheet.file_name);
        writer.setCreator(QStringLiteral("Riri Zazoz Erozide"));
        writer.setPageLayout(QPageLayout(QPageSize(page_size), QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        RenderPlanSheet(writer, sheet);
    }
    return bytes;
}

} // namespace rze
