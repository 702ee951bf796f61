#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Ends the process as soon as a chosen top-level widget has been displayed: its window has
// received its first expose event and painted it. Before ending, it prints "displayed" and that
// moment in nanoseconds of CLOCK_MONOTONIC. The start-up benchmark's child programs all stop
// this one way, so "displayed" means the same for each of them. Install it as an
// application-level event filter.
namespace rze::bench {

class ExitOnDisplay final : public QObject {
public:
    // `is_target` picks the widget whose display ends the process.
    explicit ExitOnDisplay(std::function<bool(const QWidget&)> is_target);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget&)> is_target_;
    bool exiting_ = false;
};

} // namespace rze::bench
