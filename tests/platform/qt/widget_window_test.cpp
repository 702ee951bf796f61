/*
 * Drives a WidgetWindow over a real QWidget whose minimum size is 535 by 435. It checks that sizes
 * and positions set in outer-frame terms are read back unchanged. It also checks that
 * FitFormToScreen keeps a window inside the primary work area: it moves and shrinks an oversized
 * one, keeps a minimum size that is larger than the screen, restores a minimized window and leaves
 * a window that already fits where it is.
 */
#include "platform/qt/qt_screen_info.h"
#include "platform/qt/widget_window.h"
#include "support/window_fitting.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace rze {
namespace {

class WidgetWindowTest : public ::testing::Test {
protected:
    // The work area is read once here and serves as the bound every fitting test checks against.
    WidgetWindowTest() : area(QtScreenInfo().PrimaryWorkArea()) { widget.setMinimumSize(535, 435); }

    ScreenRect area;
    QWidget widget;
    WidgetWindow window{widget};
};

// The offscreen platform draws a frame, so outer and client sizes differ here.
TEST_F(WidgetWindowTest, ValuesSetAreReadBackWithoutCreep) {
    widget.show();
    // Without a frame, outer and client sizes match, and an error converting between them would
    // not show.
    ASSERT_NE(widget.frameGeometry().size(), widget.size()) << "no frame: creep cannot show";
    // Setting the same values three times makes any growth per call pile up, so drift would show
    // in the reads below.
    for (int round = 0; round < 3; ++round) {
        window.SetWidth(600);
        window.SetHeight(500);
        window.SetLeft(-20);
        window.SetTop(30);
    }
    EXPECT_EQ(window.Width(), 600);
    EXPECT_EQ(window.Height(), 500);
    EXPECT_EQ(window.Left(), -20);
    EXPECT_EQ(window.Top(), 30);
    window.SetWidth(100);
    // 100 is below the 535 minimum, so the client width stays 535 and Width reports it plus the
    // frame. A frame adding 2 pixels would give 537.
    EXPECT_EQ(window.Width(), 535 + widget.frameGeometry().width() - widget.width());
}

TEST_F(WidgetWindowTest, OversizedWindowAtNegativePositionIsFittedToTheWorkArea) {
    widget.setGeometry(-300, -200, 4000, 3000);
    widget.show();
    FitFormToScreen(window, QtScreenInfo());
    EXPECT_EQ(window.Left(), area.left);
    EXPECT_EQ(window.Top(), area.top);
    // The 4000 by 3000 window is shrunk until both its right and bottom edges lie on the work
    // area's edges.
    EXPECT_EQ(window.Left() + window.Width(), area.right);
    EXPECT_EQ(window.Top() + window.Height(), area.bottom);
}

TEST_F(WidgetWindowTest, MinimumSizeLargerThanTheScreenIsKept) {
    // The minimum is 100 wider and 50 taller than the work area. Fitting keeps that size but still
    // moves the window to the area's top-left corner.
    widget.setMinimumSize(area.right - area.left + 100, area.bottom - area.top + 50);
    widget.show();
    FitFormToScreen(window, QtScreenInfo());
    EXPECT_EQ(widget.width(), area.right - area.left + 100);
    EXPECT_EQ(window.Left(), area.left);
    EXPECT_EQ(window.Top(), area.top);
}

TEST_F(WidgetWindowTest, MinimizedWindowIsRestored) {
    widget.showMinimized();
    ASSERT_EQ(window.State(), WindowState::kMinimized);
    FitFormToScreen(window, QtScreenInfo());
    EXPECT_EQ(window.State(), WindowState::kNormal);
}

TEST_F(WidgetWindowTest, WindowInsideTheAreaStaysWhereItIs) {
    widget.setGeometry(area.left + 10, area.top + 20, 540, 440);
    widget.show();
    const QRect before = widget.frameGeometry();
    FitFormToScreen(window, QtScreenInfo());
    // The whole frame geometry is compared, so neither a move nor a resize may happen.
    EXPECT_EQ(widget.frameGeometry(), before);
}

} // namespace
} // namespace rze
