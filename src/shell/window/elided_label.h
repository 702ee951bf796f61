#pragma once

#include "shell/table/row_mark_kind.h"

#include <QLabel>
#include <optional>

namespace rze {

// A one-line label that shortens its text with "…" to the width it is given, instead of
// asking for the width of the whole text. text() stays the whole text; the label shows
// ShownText(), worked out again at each paint, so it follows every resize. A label may carry a
// mark as the table's rows do, its tint behind the text and its symbol at the right end, so that
// a state that needs attention stands out without telling colours apart.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    // The text as it is shown at the label's current width.
    QString ShownText() const;

    // Room for "…" alone: the label may be given less than its text.
    QSize minimumSizeHint() const override;

    // Marks the label with a row mark's tint and symbol; none takes the mark away.
    void SetMark(std::optional<RowMarkKind> kind);
    const std::optional<RowMarkKind>& Mark() const { return mark_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;
    // The room the mark's symbol takes; 0 without a mark.
    int SymbolWidth() const;

    Qt::TextElideMode mode_;
    std::optional<RowMarkKind> mark_;
};

} // namespace rze
