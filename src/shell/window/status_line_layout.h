#pragma once

#include <QLayout>
#include <QList>

namespace rze {

// Lays out the status line from left to right: first the command's text, then the parts that
// name things (the current file, the licence summary). The text gets the room it asks for, up
// to half the line, before the others; they share what is left fairly (a part that needs less
// leaves the rest to the other) and take no more than they ask for, and the text has whatever
// they leave. No part is given room another part has, so none overlaps another.
class StatusLineLayout : public QLayout {
public:
    explicit StatusLineLayout(QWidget* parent);
    ~StatusLineLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> items_;
};

// The widths that `room` gives the parts that ask for `wanted` (the command's text first), as
// StatusLineLayout deals them out.
QList<int> StatusLineWidths(const QList<int>& wanted, int room);

} // namespace rze
