#pragma once

#include "shell/table/row_mark_kind.h"

#include <QLineEdit>

// The line edit of the table's current cell. It covers the cell, so it shows the symbols of the
// row's marks itself, at its right end and clear of the text, in its own text colour.
namespace rze {

class MarkedCellEditor final : public QLineEdit {
    Q_OBJECT

public:
    explicit MarkedCellEditor(QWidget* parent = nullptr);

    RowMarkKinds Marks() const { return marks_; }
    void SetMarks(RowMarkKinds marks);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The text keeps out of the symbols' room, which grows with the height.
    void KeepTextClear();

    RowMarkKinds marks_;
};

} // namespace rze
