#pragma once

#include "shell/table/row_mark_kind.h"

#include <QRectF>

class QColor;
class QPainter;

// The symbols of a row's marks, drawn at the right end of its cell, so that each kind is seen
// without telling colours apart: a warning triangle with "!" for a row Pack and Save would drop
// or misread, a sheet of paper for a licence finding, "≠" for a difference from a compared file.
// Each kind has its own place, the warning's leftmost, so that the symbols of one kind stand in
// a column down the table.
namespace rze {

// The width the symbols take at the right end of a cell `height` pixels high: up to the place
// of the leftmost kind present; 0 for none.
int RowMarkSymbolsWidth(RowMarkKinds kinds, int height);

// The square in which the symbol of `kind` stands in `cell`.
QRectF RowMarkSymbolBox(const QRect& cell, RowMarkKind kind);

// Draws the symbols at the right end of `cell` in `colour`, with the cuts inside them (the "!",
// the lines on the sheet) in `background`.
void PaintRowMarkSymbols(QPainter& painter, const QRect& cell, RowMarkKinds kinds,
                         const QColor& colour, const QColor& background);

} // namespace rze
