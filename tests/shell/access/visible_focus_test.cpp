// The boxes that scroll show where the keyboard focus is: a ring in the highlight colour while
// they or a control in them have the focus, which goes with the focus. In the table a frame in
// that colour shows the current cell.
#include "channel_plan/channel_table.h"
#include "common/key_presses.h"
#include "common/window_fixture.h"
#include "shell/access/print_preview_keys.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/table/channel_grid_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

namespace rze::testing {
namespace {

// The boxes that scroll draw a ring in the highlight colour while they or a control in them
// have the focus, and the ring goes with the focus.
class VisibleFocusTest : public WindowTest {
public:
    // The corner pixels and a pixel of the top edge of the box's visible area, as the screen
    // shows them.
    static bool RingShown(QAbstractScrollArea& box) {
        const QImage shown = box.viewport()->grab().toImage();
        const QColor ring = box.viewport()->palette().color(QPalette::Active, QPalette::Highlight);
        return shown.pixelColor(0, shown.height() - 1) == ring &&
               shown.pixelColor(shown.width() - 1, shown.height() - 1) == ring &&
               shown.pixelColor(shown.width() - 1, 0) == ring &&
               shown.pixelColor(shown.width() / 2, 1) == ring;
    }

    template <typename Dialog> Dialog& ShowDialog(std::unique_ptr<Dialog> dialog) {
        Dialog& shown = *dialog;
        dialog_ = std::move(dialog);
        shown.show();
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        return shown;
    }

    std::unique_ptr<QWidget> dialog_;
    QPrinter printer_;
};

struct RingCase {
    const char* name;
    // Shows the box's window and gives the box the focus by keys.
    std::function<QAbstractScrollArea&(VisibleFocusTest&)> focus;
    // The control Tab goes to from the box.
    const char* next;
};

void PrintTo(const RingCase& c, std::ostream* out) {
    *out << c.name;
}

class FocusRingTest : public VisibleFocusTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(FocusRingTest, ShownWhileTheBoxHasTheFocus) {
    const RingCase& c = GetParam();
    QAbstractScrollArea& box = c.focus(*this);
    ASSERT_TRUE(box.isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == &box)
        << FocusName(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(RingShown(box));
    PressKeys("Tab");
    ASSERT_EQ(FocusName(QApplication::focusWidget()).toStdString(), c.next);
    EXPECT_FALSE(RingShown(box));
    PressKeys("Shift+Tab");
    EXPECT_TRUE(RingShown(box));
}

const RingCase kRingCases[] = {
    {"Table",
     [](VisibleFocusTest& t) -> QAbstractScrollArea& {
         t.ShowActive();
         return t.window_.Grid();
     },
     "page tabs"},
    {"Log",
     [](VisibleFocusTest& t) -> QAbstractScrollArea& {
         t.ShowActive();
         PressKeys("Ctrl+Tab");
         return t.window_.LogMemo();
     },
     "page tabs"},
    {"WarningText",
     [](VisibleFocusTest& t) -> QAbstractScrollArea& {
         TfWarning& warning = t.ShowDialog(std::make_unique<TfWarning>());
         EXPECT_FALSE(VisibleFocusTest::RingShown(*warning.Memo));
         PressKeys("Tab");
         return *warning.Memo;
     },
     "I Agree!"},
    {"PreviewPage",
     [](VisibleFocusTest& t) -> QAbstractScrollArea& {
         auto preview = std::make_unique<QPrintPreviewDialog>(&t.printer_);
         PreparePreviewForKeys(*preview);
         QPrintPreviewDialog& shown = t.ShowDialog(std::move(preview));
         return *shown.findChild<QGraphicsView*>();
     },
     "Fit width"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, FocusRingTest, ::testing::ValuesIn(kRingCases),
                         [](const ::testing::TestParamInfo<RingCase>& info) {
                             return std::string(info.param.name);
                         });

// The current cell is framed in the highlight colour, its editor inside the frame, whether
// the cell is empty, holds text just typed (no longer selected) or was moved to; the cells
// around it are not framed.
TEST_F(VisibleFocusTest, TheCurrentCellIsFramedWhateverItHolds) {
    ShowActive();
    ChannelGridView& grid = window_.Grid();
    const QColor frame = grid.viewport()->palette().color(QPalette::Active, QPalette::Highlight);
    // The middle of each of the cell's four edges, both pixels deep.
    const auto framed = [&](int row) {
        const QImage shown = grid.viewport()->grab().toImage();
        const QRect cell = grid.visualRect(grid.model()->index(row, kFrequencyColumn));
        const QPoint middle = cell.center();
        for (const int depth : {0, 1}) {
            const QPoint edges[] = {{middle.x(), cell.top() + depth},
                                    {middle.x(), cell.bottom() - depth},
                                    {cell.left() + depth, middle.y()},
                                    {cell.right() - depth, middle.y()}};
            for (const QPoint& edge : edges) {
                if (shown.pixelColor(edge) != frame) {
                    return false;
                }
            }
        }
        return true;
    };

    // Row 1's frame meets the table's focus ring; rows further down stand alone.
    PressKeys("Down");
    PressKeys("Down");
    PressKeys("Down");
    ASSERT_EQ(CurrentRow(), 4);
    ASSERT_TRUE(Editor().text().isEmpty());
    EXPECT_TRUE(framed(4));
    EXPECT_FALSE(framed(3));
    EXPECT_FALSE(framed(5));

    PressKeys("type:462.5");
    ASSERT_EQ(Editor().text(), QStringLiteral("462.5"));
    ASSERT_FALSE(Editor().hasSelectedText());
    EXPECT_TRUE(framed(4));

    PressKeys("Down");
    EXPECT_TRUE(framed(5));
    EXPECT_FALSE(framed(4));
}

// In the warning's text Return starts a new line: the button looks like the default only while
// Return presses it.
TEST_F(VisibleFocusTest, TheWarningsButtonLooksDefaultOnlyWhileReturnPressesIt) {
    TfWarning& warning = ShowDialog(std::make_unique<TfWarning>());
    EXPECT_TRUE(warning.BitBtn1->isDefault());
    PressKeys("Tab");
    ASSERT_TRUE(warning.Memo->hasFocus());
    EXPECT_FALSE(warning.BitBtn1->isDefault());
    PressKeys("Tab");
    ASSERT_TRUE(warning.BitBtn1->hasFocus());
    EXPECT_TRUE(warning.BitBtn1->isDefault());
}

} // namespace
} // namespace rze::testing
