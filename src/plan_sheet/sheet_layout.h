#pragma once

#include "plan_sheet.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>

class QPagedPaintDevice;

// The pages of a plan sheet, drawn with QPainter on a printer or a PDF writer.
namespace rze {

// Letter where the locale's country uses it (the United States, Canada, Mexico, the
// Philippines and some of Central and South America), A4 elsewhere.
QPageSize::PageSizeId PageSizeForLocale(const QLocale& locale);

// Draws the sheet on the device's pages as its layout stands (a printer chosen by the user), the
// fonts sized by the device's resolution. Page 1 always holds the title, the file's name and
// folder, the date, the 27 channels by bank, the SHA-256 of the file's bytes and the line to sign;
// the lines of the licence check fill the room between, and those that do not fit go on further
// pages, each with the file's name, its SHA-256 and "page 2 of 3". A sheet of one page has no
// page numbers.
void RenderPlanSheet(QPagedPaintDevice& device, const PlanSheet& sheet);

// The sheet as a PDF on paper of the given size.
QByteArray PlanSheetPdf(const PlanSheet& sheet, QPageSize::PageSizeId page_size);

} // namespace rze
