#pragma once

#include "plan_sheet.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// The one page of a plan sheet, drawn with QPainter on a printer or a PDF writer.
namespace rze {

// Letter where the locale's country uses it (the United States, Canada, Mexico, the
// Philippines and some of Central and South America), A4 elsewhere.
QPageSize::PageSizeId PageSizeForLocale(const QLocale& locale);

// Draws the sheet into `area` (device pixels of the painter's device, whose resolution sizes
// the fonts): the title, the file's name and folder, the date, the 27 channels by bank, the
// licence findings and the SHA-256 of the file's bytes.
void PaintPlanSheet(QPainter& painter, const QRectF& area, const PlanSheet& sheet);

// Draws the sheet on the device's page as its layout stands (a printer chosen by the user).
void RenderPlanSheet(QPagedPaintDevice& device, const PlanSheet& sheet);

// The sheet as a one-page PDF on paper of the given size.
QByteArray PlanSheetPdf(const PlanSheet& sheet, QPageSize::PageSizeId page_size);

} // namespace rze
