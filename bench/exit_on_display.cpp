#include "exit_on_display.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace rze::bench {

namespace {

// The top-level widget that owns `window`, if any.
const QWidget* WidgetOf(const QWindow& window) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

ExitOnDisplay::ExitOnDisplay(std::function<bool(const QWidget&)> is_target)
    : is_target_(std::move(is_target)) {}

bool ExitOnDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (!exiting_ && event->type() == QEvent::Expose && watched->isWindowType()) {
        const auto* window = static_cast<const QWindow*>(watched);
        const QWidget* widget = WidgetOf(*window);
        if (window->isExposed() && widget != nullptr && is_target_(*widget)) {
            exiting_ = true;
            // Queued, so the window first handles this expose event and paints itself. The
            // moment goes to standard output on the system's monotonic clock, and the process
            // then ends at once: tearing the program down is no part of its start.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("displayed %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(nullptr);
                    std::_Exit(EXIT_SUCCESS);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rze::bench
