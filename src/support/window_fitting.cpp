#include "support/window_fitting.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rze {
namespace {

// Window geometry comes from stored settings, so sums are taken wide and results clamped.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void FitFormToScreen(TopLevelWindow& window, const ScreenInfo& screens) {
    if (window.State() == WindowState::kMinimized) {
        window.SetState(WindowState::kNormal);
    }
    const ScreenRect area =
        screens.MonitorCount() == 1 ? screens.PrimaryWorkArea() : screens.VirtualScreen();
    const std::int64_t left = area.left;
    const std::int64_t top = area.top;
    const std::int64_t right = area.right;
    const std::int64_t bottom = area.bottom;

    // Each step reads the window afresh: a setter may have been held back by the minimum size.
    if (bottom - top < window.Height()) {
        window.SetHeight(ToInt32(bottom - top));
    }
    if (right - left < window.Width()) {
        window.SetWidth(ToInt32(right - left));
    }
    if (bottom < std::int64_t{window.Top()} + window.Height()) {
        window.SetTop(ToInt32(bottom - window.Height()));
    }
    if (window.Top() < top) {
        window.SetTop(area.top);
    }
    if (right < std::int64_t{window.Left()} + window.Width()) {
        window.SetLeft(ToInt32(right - window.Width()));
    }
    if (window.Left() < left) {
        window.SetLeft(area.left);
    }
}

} // namespace rze
