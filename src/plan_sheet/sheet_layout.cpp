#include "sheet_layout.h"

#include "base/phrase.h"
#include "base/text_basics.h"
#include "platform/qt/qt_text.h"
#include "sheet_pages.h"
#include "sheet_text.h"
#include "support/version_info.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QStringList>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rze {

namespace {

constexpr double kMarginMillimetres = 15;
// A finding longer than this many lines ends in "…": one line of the check is never a page.
constexpr int kMaxLinesPerCheckLine = 3;
constexpr const char16_t* kBankLetters[] = {u"L", u"M", u"H"};

// The phrase in the user's language, as Qt takes it.
QString Said(Phrase phrase, std::initializer_list<std::u16string_view> values = {}) {
    return ToQString(Say(phrase, values));
}

std::u16string Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

double ChannelsHeight(const Ruler& mm) {
    return (kRowsPerBank + 1) * mm(8);
}

// The three banks side by side, nine channels each: "L1" and its frequency, or "(none)".
void DrawChannels(QPainter& painter, const Ruler& mm, const QRectF& area,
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
                         Said(RZE_PHRASE("PlanSheet", "Bank %1"), {kBankLetters[bank]}));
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
            painter.drawText(row.adjusted(name_width, 0, -mm(1), 0),
                             Qt::AlignRight | Qt::AlignVCenter,
                             value ? ToQString(ChannelFrequencyText(*value))
                                   : Said(RZE_PHRASE("PlanSheet", "(none)")));
            painter.setPen(QPen(Qt::black, mm(0.25)));
        }
        const double bottom = area.top() + (kRowsPerBank + 1) * row_height;
        painter.drawLine(QPointF(left, bottom), QPointF(left + bank_width - mm(4), bottom));
    }
    painter.setPen(Qt::black);
}

// The lines under "Licence check": what the plan was checked against, then one per finding.
QStringList CheckLines(const PlanSheet& sheet) {
    if (!sheet.licence_findings) {
        return {Said(RZE_PHRASE("PlanSheet", "No licence list loaded."))};
    }
    QStringList lines;
    if (!sheet.licence_summary.isEmpty()) {
        lines << sheet.licence_summary;
    }
    if (sheet.licence_findings->isEmpty()) {
        lines << Said(RZE_PHRASE("PlanSheet", "No findings."));
    } else {
        lines << *sheet.licence_findings;
    }
    return lines;
}

QString PageLabel(std::size_t page, std::size_t pages) {
    return pages > 1 ? Said(RZE_PHRASE("PlanSheet", "page %1 of %2"),
                            {DecimalText(static_cast<std::int64_t>(page)),
                             DecimalText(static_cast<std::int64_t>(pages))})
                     : QString();
}

QString ContinuedNote(std::size_t pages) {
    switch (pages) {
    case 2:
        return Said(RZE_PHRASE("PlanSheet", "Continued on page 2."));
    case 3:
        return Said(RZE_PHRASE("PlanSheet", "Continued on pages 2 and 3."));
    default:
        return Said(RZE_PHRASE("PlanSheet", "Continued on pages 2 to %1."),
                    {DecimalText(static_cast<std::int64_t>(pages))});
    }
}

// A heading with the page's number at the right end of its line, on the same baseline.
void Title(TextFlow& flow, const QString& title, double points, const QString& page_label) {
    const double top = flow.Y();
    const QFont title_font = SheetFont(points, true);
    flow.Paragraph(title, title_font);
    if (flow.Draws() && !page_label.isEmpty()) {
        QPainter& painter = flow.Painter();
        const QFont label_font = SheetFont(10);
        const QFontMetricsF label_metrics(label_font, painter.device());
        const double baseline = top + QFontMetricsF(title_font, painter.device()).ascent();
        painter.setFont(label_font);
        painter.drawText(
            QPointF(flow.Rest().right() - label_metrics.horizontalAdvance(page_label), baseline),
            page_label);
    }
}

// Page 1 down to the heading of the licence check.
void FirstPageTop(TextFlow& flow, const PlanSheet& sheet, const QString& page_label) {
    const Ruler& mm = flow.Mm();
    Title(flow, Said(RZE_PHRASE("PlanSheet", "Channel plan")), 18, page_label);
    flow.Paragraph(Said(RZE_PHRASE("PlanSheet", "UHF data radio, 27 channels as the receiver "
                                                "takes them from the file")),
                   SheetFont(9));
    flow.Skip(mm(6));
    flow.Field(Said(RZE_PHRASE("PlanSheet", "File")), sheet.file_name,
               QTextOption::WrapAtWordBoundaryOrAnywhere);
    flow.Skip(mm(1.5));
    flow.Field(Said(RZE_PHRASE("PlanSheet", "Folder")), sheet.folder,
               QTextOption::WrapAtWordBoundaryOrAnywhere);
    flow.Skip(mm(1.5));
    flow.Field(Said(RZE_PHRASE("PlanSheet", "Printed")),
               sheet.printed.toString(QStringLiteral("yyyy-MM-dd HH:mm t")));
    flow.Skip(mm(8));
    if (flow.Draws()) {
        DrawChannels(flow.Painter(), mm, flow.Rest(), sheet.channels);
    }
    flow.Skip(ChannelsHeight(mm) + mm(8));
    // The licence findings come from the licence check once a list is loaded.
    flow.Paragraph(Said(RZE_PHRASE("PlanSheet", "Licence check")), SheetFont(11, true));
    flow.Skip(mm(1.5));
}

// Page 1 under its lines of the licence check: where they go on, the SHA-256 and the sign-off.
void FirstPageEnd(TextFlow& flow, const PlanSheet& sheet, const QString& continued) {
    const Ruler& mm = flow.Mm();
    if (!continued.isEmpty()) {
        QFont note = SheetFont(10);
        note.setItalic(true);
        flow.Skip(mm(1.5));
        flow.Paragraph(continued, note);
    }
    flow.Skip(mm(8));
    flow.Paragraph(Said(RZE_PHRASE("PlanSheet", "SHA-256 of the file")), SheetFont(11, true));
    flow.Skip(mm(1.5));
    flow.Paragraph(sheet.sha256, SheetFont(10, false, true), QTextOption::WrapAnywhere);
    flow.Skip(mm(12));
    flow.Paragraph(
        Said(RZE_PHRASE("PlanSheet", "Checked against the receiver by: ______________________"
                                     "    Date: ____________")),
        SheetFont(10));
}

// A further page: which file it belongs to, down to the heading of the findings it goes on with.
void LaterPageTop(TextFlow& flow, const PlanSheet& sheet, const QString& page_label) {
    const Ruler& mm = flow.Mm();
    Title(flow, Said(RZE_PHRASE("PlanSheet", "Channel plan")), 14, page_label);
    flow.Skip(mm(3));
    flow.Field(Said(RZE_PHRASE("PlanSheet", "File")), sheet.file_name,
               QTextOption::WrapAtWordBoundaryOrAnywhere);
    flow.Skip(mm(1.5));
    flow.Field(QStringLiteral("SHA-256"), sheet.sha256, QTextOption::WrapAnywhere,
               SheetFont(10, false, true));
    flow.Skip(mm(8));
    flow.Paragraph(Said(RZE_PHRASE("PlanSheet", "Licence check, continued")), SheetFont(11, true));
    flow.Skip(mm(1.5));
}

QString FooterText() {
    // The program's name and its version: the same in every language.
    return QStringLiteral("Riri Zazoz Erozide ") + ToQString(VersionInfoItem(kFileVersion, false));
}

// The program that made the sheet, at the foot of each page.
void DrawFooter(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setFont(SheetFont(8));
    painter.setPen(Qt::darkGray);
    painter.drawText(area, Qt::AlignBottom | Qt::AlignRight, FooterText());
    painter.restore();
}

double Below(void (*part)(TextFlow&, const PlanSheet&, const QString&), QPainter& painter,
             const QRectF& area, const PlanSheet& sheet, const QString& text) {
    TextFlow flow(painter, area, false);
    part(flow, sheet, text);
    return flow.Y() - area.top();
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

void RenderPlanSheet(QPagedPaintDevice& device, const PlanSheet& sheet) {
    QPainter painter(&device);
    painter.setPen(Qt::black);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const QRectF area(0, 0, page.width(), page.height());
    const Ruler mm(painter);

    // Each line of the check as it will be set, and its height.
    const QFont line_font = SheetFont(10);
    QStringList lines;
    std::vector<double> heights;
    const TextFlow measure(painter, area, false);
    for (const QString& line : CheckLines(sheet)) {
        lines << FitLines(line, line_font, area.width(), kMaxLinesPerCheckLine, &device);
        heights.push_back(
            measure.Height(lines.back(), line_font, QTextOption::WrapAtWordBoundaryOrAnywhere));
    }

    // The room the lines have on each page, between the top and what stays at the bottom. The
    // footer's gap also takes the fraction of a point by which the lines of a page, set as one
    // paragraph, can exceed the sum of their heights measured one by one.
    const double foot = measure.Height(FooterText(), SheetFont(8)) + mm(2);
    const double first_room = area.height() - foot - Below(FirstPageTop, painter, area, sheet, {});
    const SheetRooms rooms{
        first_room - Below(FirstPageEnd, painter, area, sheet, {}),
        first_room - Below(FirstPageEnd, painter, area, sheet, ContinuedNote(99)),
        area.height() - foot - Below(LaterPageTop, painter, area, sheet, PageLabel(99, 99)),
    };
    const std::vector<std::size_t> pages = ShareOutLines(heights, rooms);

    qsizetype next = 0;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const QString label = PageLabel(index + 1, pages.size());
        TextFlow flow(painter, area, true);
        if (index == 0) {
            FirstPageTop(flow, sheet, label);
        } else {
            if (!device.newPage()) {
                return; // a printer that fails has ended the job and reports that itself
            }
            LaterPageTop(flow, sheet, label);
        }
        // One paragraph per page sets the lines as closely as they were measured.
        const auto count = static_cast<qsizetype>(pages[index]);
        if (count > 0) {
            flow.Paragraph(lines.mid(next, count).join(QLatin1Char('\n')), line_font,
                           QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
        next += count;
        if (index == 0) {
            FirstPageEnd(flow, sheet, pages.size() > 1 ? ContinuedNote(pages.size()) : QString());
        }
        DrawFooter(painter, area);
    }
}

QByteArray PlanSheetPdf(const PlanSheet& sheet, QPageSize::PageSizeId page_size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(Said(RZE_PHRASE("PlanSheet", "Channel plan %1"), {Utf16(sheet.file_name)}));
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
