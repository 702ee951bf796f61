#pragma once

#include <QLabel>

namespace rze {

// A one-line label that shortens its text with "…" to the width it is given, instead of
// asking for the width of the whole text. text() stays the whole text; the label shows
// ShownText(), worked out again at each paint, so it follows every resize.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    // The text as it is shown at the label's current width.
    QString ShownText() const;

    // Room for "…" alone: the label may be given less than its text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;

    Qt::TextElideMode mode_;
};

} // namespace rze
