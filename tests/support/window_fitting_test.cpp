/*
 * Tests FitFormToScreen, which moves and shrinks a top-level window back into view, through two
 * fakes: FakeWindow stores a geometry, raises sizes to a minimum and counts every position and
 * size setter, and FakeScreens reports a fixed monitor count, primary work area and virtual
 * screen. Each FitCase names a starting geometry and the expected one, and one parameterized test
 * runs them all. Two further tests check how the window's minimized or maximized state is handled.
 */
#include "support/window_fitting.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace rze {
namespace {

// Compared whole with EXPECT_EQ; the stream operator makes a failed comparison print the four
// numbers.
struct Geometry {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;

    friend bool operator==(const Geometry&, const Geometry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Geometry& g) {
        return out << "(" << g.left << ", " << g.top << ", " << g.width << " x " << g.height << ")";
    }
};

// A window whose size setters keep its minimum size; it counts the setter calls.
class FakeWindow final : public TopLevelWindow {
public:
    // Minimums default to 0, so sizes are stored as set unless a case gives a minimum.
    FakeWindow(Geometry geometry, std::int32_t min_width = 0, std::int32_t min_height = 0)
        : geometry_(geometry), min_width_(min_width), min_height_(min_height) {}

    Geometry geometry() const { return geometry_; }
    // Counts calls to the four position and size setters; SetState is not counted.
    int sets = 0;

    WindowState State() const override { return state_; }
    void SetState(WindowState state) override { state_ = state; }

    std::int32_t Left() const override { return geometry_.left; }
    std::int32_t Top() const override { return geometry_.top; }
    std::int32_t Width() const override { return geometry_.width; }
    std::int32_t Height() const override { return geometry_.height; }

    void SetLeft(std::int32_t left) override {
        ++sets;
        geometry_.left = left;
    }
    void SetTop(std::int32_t top) override {
        ++sets;
        geometry_.top = top;
    }
    void SetWidth(std::int32_t width) override {
        ++sets;
        // A width below the minimum is raised to it, as a window would refuse to shrink; in
        // MinimumWiderThanTheArea a 500-wide area cannot bring the width below 535.
        geometry_.width = std::max(width, min_width_);
    }
    void SetHeight(std::int32_t height) override {
        ++sets;
        geometry_.height = std::max(height, min_height_);
    }

private:
    WindowState state_ = WindowState::kNormal;
    Geometry geometry_;
    std::int32_t min_width_;
    std::int32_t min_height_;
};

// Answers with the fixed values it was built with, so each case picks the monitor count and both
// rectangles.
class FakeScreens final : public ScreenInfo {
public:
    FakeScreens(int count, ScreenRect work_area, ScreenRect virtual_screen)
        : count_(count), work_area_(work_area), virtual_screen_(virtual_screen) {}

    int MonitorCount() const override { return count_; }
    ScreenRect PrimaryWorkArea() const override { return work_area_; }
    ScreenRect VirtualScreen() const override { return virtual_screen_; }

private:
    int count_;
    ScreenRect work_area_;
    ScreenRect virtual_screen_;
};

// One 1920 x 1080 monitor with a 40-pixel task bar at the bottom.
constexpr ScreenRect kWorkArea{0, 0, 1920, 1040};
// The ScreenRect values read as left, top, right, bottom: the offset box below spans -1280 to 1920
// across and -1024 to 1080 down, the 1280 + 1920 and 1024 + 1080 pixels of its two monitors.
constexpr ScreenRect kDesktop{0, 0, 1920, 1080};
// A second monitor, 1280 x 720, to the right of the first.
constexpr ScreenRect kTwoMonitors{0, 0, 3200, 1080};
// A second monitor, 1280 x 1024, above and to the left of the first.
constexpr ScreenRect kOffsetMonitors{-1280, -1024, 1920, 1080};

// One fitting case: its name, the screens as FakeScreens reports them, the window before with its
// minimum size, and the geometry expected after.
struct FitCase {
    const char* name;
    int monitors;
    ScreenRect work_area;
    ScreenRect virtual_screen;
    Geometry before;
    std::int32_t min_width;
    std::int32_t min_height;
    Geometry after;
};

// gtest prints a parameter through this PrintTo, so a failing case shows its name instead of raw
// bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class FitFormToScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitFormToScreenTest, BringsTheWindowIntoView) {
    const FitCase& c = GetParam();
    FakeWindow window(c.before, c.min_width, c.min_height);
    FitFormToScreen(window, FakeScreens(c.monitors, c.work_area, c.virtual_screen));
    EXPECT_EQ(window.geometry(), c.after);
    // Only when nothing had to change does the test also demand that no setter was called, so a
    // fitting that writes back the same values fails here.
    if (c.after == c.before) {
        EXPECT_EQ(window.sets, 0) << "a window that fits is not touched";
    }
}

// With one monitor the window is fitted into the primary work area: OverTheTaskBar ends at 700 +
// 600 = 1300, below the 1040 bottom, so its top moves to 1040 - 600 = 440; FarBeyondTheBottom
// starts so low that top + height passes the int32 range, and it still lands at 440.
INSTANTIATE_TEST_SUITE_P(
    OneMonitor, FitFormToScreenTest,
    ::testing::Values(
        FitCase{"Inside", 1, kWorkArea, kDesktop, {100, 100, 800, 600}, 0, 0, {100, 100, 800, 600}},
        FitCase{"ExactlyTheWorkArea",
                1,
                kWorkArea,
                kDesktop,
                {0, 0, 1920, 1040},
                0,
                0,
                {0, 0, 1920, 1040}},
        FitCase{"OverTheTaskBar",
                1,
                kWorkArea,
                kDesktop,
                {100, 700, 800, 600},
                0,
                0,
                {100, 440, 800, 600}},
        FitCase{"OnePixelOverTheRight",
                1,
                kWorkArea,
                kDesktop,
                {1121, 0, 800, 600},
                0,
                0,
                {1120, 0, 800, 600}},
        FitCase{"LargerBothWays",
                1,
                kWorkArea,
                kDesktop,
                {50, 60, 3000, 2000},
                0,
                0,
                {0, 0, 1920, 1040}},
        FitCase{
            "TallerOnly", 1, kWorkArea, kDesktop, {300, 100, 800, 1200}, 0, 0, {300, 0, 800, 1040}},
        FitCase{"MinimumWiderThanTheArea",
                1,
                {0, 0, 500, 1040},
                kDesktop,
                {100, 100, 535, 435},
                535,
                435,
                {0, 100, 535, 435}},
        FitCase{"MinimumTallerThanTheArea",
                1,
                {0, 0, 1920, 400},
                kDesktop,
                {100, 50, 535, 435},
                535,
                435,
                {100, 0, 535, 435}},
        FitCase{"NegativePosition",
                1,
                kWorkArea,
                kDesktop,
                {-1500, -200, 800, 600},
                0,
                0,
                {0, 0, 800, 600}},
        FitCase{"TaskBarOnTheLeftAndTop",
                1,
                {60, 30, 1920, 1080},
                kDesktop,
                {0, 0, 800, 600},
                0,
                0,
                {60, 30, 800, 600}},
        FitCase{"FarBeyondTheBottom",
                1,
                kWorkArea,
                kDesktop,
                {0, std::numeric_limits<std::int32_t>::max() - 10, 800, 600},
                0,
                0,
                {0, 440, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

// With several monitors the virtual screen box is used, not the work area: PartlyOutside ends at
// 3600 across and 1300 down, so it moves to 3200 - 800 = 2400 and 1080 - 600 = 480.
// NoMonitorReported stays at top 480, where the one-monitor rule would move it to 440.
INSTANTIATE_TEST_SUITE_P(
    SeveralMonitors, FitFormToScreenTest,
    ::testing::Values(
        // Below the smaller right monitor, where nothing is shown, yet inside the box.
        FitCase{"InTheBoxButOnNoMonitor",
                2,
                kWorkArea,
                kTwoMonitors,
                {2000, 900, 800, 150},
                0,
                0,
                {2000, 900, 800, 150}},
        // Over the primary task bar: the box includes it.
        FitCase{"OverTheTaskBar",
                2,
                kWorkArea,
                kTwoMonitors,
                {100, 480, 800, 600},
                0,
                0,
                {100, 480, 800, 600}},
        FitCase{"PartlyOutside",
                2,
                kWorkArea,
                kTwoMonitors,
                {2800, 700, 800, 600},
                0,
                0,
                {2400, 480, 800, 600}},
        FitCase{"BoxLeftAndAboveThePrimary",
                2,
                kWorkArea,
                kOffsetMonitors,
                {-1500, -1100, 800, 600},
                0,
                0,
                {-1280, -1024, 800, 600}},
        FitCase{"ThreeMonitors",
                3,
                kWorkArea,
                kTwoMonitors,
                {3000, 0, 800, 600},
                0,
                0,
                {2400, 0, 800, 600}},
        FitCase{"NoMonitorReported",
                0,
                kWorkArea,
                kTwoMonitors,
                {100, 480, 800, 600},
                0,
                0,
                {100, 480, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

// A minimized window is first set back to normal, then fitted: from (-500, 2000) it goes to left 0
// and top 1040 - 600 = 440.
TEST(FitFormToScreenStateTest, MinimizedWindowIsRestoredThenFitted) {
    FakeWindow window({-500, 2000, 800, 600});
    window.SetState(WindowState::kMinimized);
    FitFormToScreen(window, FakeScreens(1, kWorkArea, kDesktop));
    EXPECT_EQ(window.State(), WindowState::kNormal);
    EXPECT_EQ(window.geometry(), (Geometry{0, 440, 800, 600}));
}

// A maximized window's state is left as it is; only the state is checked here.
TEST(FitFormToScreenStateTest, MaximizedWindowKeepsItsState) {
    FakeWindow window({100, 100, 800, 600});
    window.SetState(WindowState::kMaximized);
    FitFormToScreen(window, FakeScreens(1, kWorkArea, kDesktop));
    EXPECT_EQ(window.State(), WindowState::kMaximized);
}

} // namespace
} // namespace rze
