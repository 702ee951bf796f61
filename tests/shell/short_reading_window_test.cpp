// A frequency typed with more of its number than the table reads ("462,5" where "." is the
// decimal separator) is tinted like a row Save drops, says how it reads, and Save names the value
// it writes for it; a unit after the number leaves the row as it is.
#include "base/number_separators.h"
#include "channel_plan/row_warning.h"
#include "common/window_fixture.h"
#include "shell/channel_grid_model.h"
#include "shell/row_mark_colours.h"

#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rze::testing {
namespace {

// The "C" locale's separators: "." and none to group thousands, so a "," ends the number.
class ShortReadingWindowTest : public WindowTest {
public:
    void SetUp() override {
        saved_ = CurrentNumberSeparators();
        SetNumberSeparators({u'.', 0});
        ShowActive();
    }
    void TearDown() override { SetNumberSeparators(saved_); }

    // Types `text` into `row` and leaves the cell downwards, as a user would.
    void TypeInto(int row, const char* text) {
        window_.Cells().SetCurrentRow(row);
        QTest::keyClicks(KeyTarget(), text);
        QTest::keyClick(KeyTarget(), Qt::Key_Down);
    }

    QModelIndex Cell(int row) { return window_.Grid().model()->index(row, kFrequencyColumn); }

    // The colour drawn at the right end of the row's cell, away from its text.
    QRgb DrawnBackground(int row) {
        const QImage picture = window_.Grid().grab().toImage();
        const QRect cell = window_.Grid().visualRect(Cell(row));
        return picture.pixel(window_.Grid().viewport()->mapTo(
            &window_.Grid(), QPoint(cell.right() - 3, cell.center().y())));
    }

    QTemporaryDir folder_;

private:
    NumberSeparators saved_;
};

TEST_F(ShortReadingWindowTest, TypedCommaIsTintedExplainedAndNamedBySave) {
    TypeInto(1, "461.025");
    TypeInto(2, "462,5");
    TypeInto(3, "461.025 MHz");
    ASSERT_EQ(Row(2), u"462,5");
    window_.Cells().SetCurrentRow(5);

    const QRgb tint =
        RowColoursFor(RowMarkKind::kWarning, window_.Grid().palette()).background.rgb();
    EXPECT_EQ(Cell(2).data(Qt::ToolTipRole).toString(), "462,5 reads as 462 here: write 462.5");
    EXPECT_EQ(Cell(2).data(ChannelGridModel::kRowWarningRole).toInt(),
              static_cast<int>(RowWarning::kReadsShort));
    EXPECT_EQ(DrawnBackground(2), tint);
    // It is still saved, as channel M2.
    EXPECT_EQ(window_.Grid()
                  .model()
                  ->index(2, ChannelGridModel::kReceiverChannelColumn)
                  .data()
                  .toString(),
              "M2");
    for (const int plain : {1, 3}) {
        EXPECT_FALSE(Cell(plain).data(Qt::ToolTipRole).isValid()) << plain;
        EXPECT_FALSE(Cell(plain).data(ChannelGridModel::kRowWarningRole).isValid()) << plain;
        EXPECT_NE(DrawnBackground(plain), tint) << plain;
    }

    dialogs_.Choose(QDir::toNativeSeparators(folder_.filePath("site-a.cfg")));
    Item("Save1")->trigger();
    const QString said = "Saved 3 channels to site-a.cfg; row 2 \"462,5\" written as 462.0000";
    EXPECT_EQ(window_.StatusText(), said);
    EXPECT_EQ(window_.LogMemo().toPlainText(), said);
    EXPECT_EQ(Row(2), u"462,5");
}

} // namespace
} // namespace rze::testing
