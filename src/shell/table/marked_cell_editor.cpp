/*
 * Paints the row's mark symbols over the right end of a line edit and keeps its text out of them:
 * new marks or a resize set the right text margin to the symbols' width.
 */
#include "shell/table/marked_cell_editor.h"

#include "shell/table/row_mark_symbols.h"

#include <QPainter>

namespace rze {

MarkedCellEditor::MarkedCellEditor(QWidget* parent) : QLineEdit(parent) {}

void MarkedCellEditor::SetMarks(RowMarkKinds marks) {
    if (marks == marks_) {
        return;
    }
    marks_ = marks;
    KeepTextClear();
    update();
}

void MarkedCellEditor::KeepTextClear() {
    setTextMargins(0, 0, RowMarkSymbolsWidth(marks_, height()), 0);
}

void MarkedCellEditor::resizeEvent(QResizeEvent* event) {
    KeepTextClear();
    QLineEdit::resizeEvent(event);
}

void MarkedCellEditor::paintEvent(QPaintEvent* event) {
    // The line edit paints first, so the symbols lie on top of its background.
    QLineEdit::paintEvent(event);
    if (marks_.Empty()) {
        return;
    }
    QPainter painter(this);
    PaintRowMarkSymbols(painter, rect(), marks_, palette().color(foregroundRole()),
                        palette().color(backgroundRole()));
}

} // namespace rze
