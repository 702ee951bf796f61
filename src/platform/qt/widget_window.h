#pragma once

#include "platform/top_level_window.h"

#include <QSize>

class QWidget;

namespace rze {

// What the window frame adds to a top-level widget's client size: nothing before the window
// manager has framed it, and nothing on a platform without frames.
QSize FrameSize(const QWidget& widget);

// A top-level QWidget seen through its outer frame: left, top, width and height include the
// window frame, and the setters convert back to the client geometry so that reading a value
// just set gives it back (unless the widget's minimum size kept it larger).
class WidgetWindow final : public TopLevelWindow {
public:
    explicit WidgetWindow(QWidget& widget) : widget_(widget) {}

    WindowState State() const override;
    void SetState(WindowState state) override;

    std::int32_t Left() const override;
    std::int32_t Top() const override;
    std::int32_t Width() const override;
    std::int32_t Height() const override;

    void SetLeft(std::int32_t left) override;
    void SetTop(std::int32_t top) override;
    void SetWidth(std::int32_t width) override;
    void SetHeight(std::int32_t height) override;

private:
    QWidget& widget_;
};

} // namespace rze
