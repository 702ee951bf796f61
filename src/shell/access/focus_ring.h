#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QWidget;

// Shows where the keyboard focus is in a box that scrolls (a text box, a page view, the table):
// while the box or a control in it has the focus, a ring in the palette's highlight colour is drawn
// along the inner edge of its visible area. A text cursor alone is a thin line that blinks, easily
// missed, and a view without one shows nothing at all.
namespace rze {

class FocusRing final : public QObject {
public:
    static constexpr int kWidth = 2;

    // Draws the ring on `area` for as long as the area lives; owned by it.
    static void Add(QAbstractScrollArea& area);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    explicit FocusRing(QAbstractScrollArea& area);
    bool Within(const QWidget* widget) const;
    bool AreaHasFocus() const;
    void Repaint() const;

    // The area as a widget: the focus leaves it while it is being destroyed, when it is a
    // scroll area no more.
    QWidget& area_;
    // The area's viewport, where the ring is drawn; it outlives the area's own destructor.
    QPointer<QWidget> viewport_;
    // Set while the area paints itself, before the ring goes over it.
    bool painting_area_ = false;
};

} // namespace rze
