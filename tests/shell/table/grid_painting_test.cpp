// What the window draws: grid lines between all cells of the table, header cells included,
// nothing past the last row and column, the warning tint and the logo in colours that read well
// in light and dark palettes, and the logo sharp on a screen of scale 2.
#include "channel_plan/channel_table.h"
#include "common/colour_schemes.h"
#include "shell/looks/palette_colours.h"
#include "shell/looks/shell_resources.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/table/row_mark_colours.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rze::testing {
namespace {

// Each instance runs with one named palette, built either from a Fusion palette or from a
// background and text colour by Scheme.
class ColourSchemeTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(ColourSchemeTest, WarningRowsStandOutAndStayReadable) {
    const QPalette& palette = GetParam().palette;
    const QColor base = palette.color(QPalette::Base);
    const RowColours colours = RowColoursFor(RowMarkKind::kWarning, palette);
    // Told apart from the other rows at a glance, and a warm tint rather than a grey.
    const int distance = std::abs(colours.background.red() - base.red()) +
                         std::abs(colours.background.green() - base.green()) +
                         std::abs(colours.background.blue() - base.blue());
    // The distance is the sum of the three channel differences from Base. For example, a tint of
    // 255,230,200 on a white base gives 0 + 25 + 55 = 80, which passes the threshold of 60.
    EXPECT_GE(distance, 60) << colours.background.name().toStdString() << " on "
                            << base.name().toStdString();
    // Red above blue keeps the tint on the warm side. A grey has equal channels and fails.
    EXPECT_GT(colours.background.red(), colours.background.blue());
    EXPECT_GE(ContrastRatio(colours.text, colours.background), kReadableContrast)
        << colours.text.name().toStdString() << " on " << colours.background.name().toStdString();
}

TEST_P(ColourSchemeTest, CheckMarkStandsOutOnTheButton) {
    const QColor button = GetParam().palette.color(QPalette::Button);
    // The check mark's colour is chosen from the button colour and must reach the visible contrast
    // on that same button.
    EXPECT_GE(ContrastRatio(CheckMarkColour(button), button), kVisibleContrast)
        << button.name().toStdString();
}

TEST_P(ColourSchemeTest, LogoNameIsReadableOnTheWindow) {
    const QColor window = GetParam().palette.color(QPalette::Window);
    EXPECT_GE(ContrastRatio(LogoNameColour(window), window), kReadableContrast)
        << window.name().toStdString();
}

// Dark, light and odd text colours are all covered. The last argument names each instance after
// its scheme, so a failure shows which palette broke.
INSTANTIATE_TEST_SUITE_P(
    Schemes, ColourSchemeTest,
    ::testing::Values(
        SchemeCase{"FusionLight", LightPalette()}, SchemeCase{"FusionDark", DarkPalette()},
        SchemeCase{"BlackOnWhite", Scheme(Qt::white, Qt::black)},
        SchemeCase{"WhiteOnBlack", Scheme(Qt::black, Qt::white)},
        SchemeCase{"YellowOnBlack", Scheme(Qt::black, Qt::yellow)},
        SchemeCase{"Solarized", Scheme(QColor(0xfd, 0xf6, 0xe3), QColor(0x58, 0x6e, 0x75))},
        SchemeCase{"DarkBlue", Scheme(QColor(0x1e, 0x23, 0x33), QColor(0xd0, 0xd8, 0xe8))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourScheme, ContrastRatioFollowsItsDefinition) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // Black on white and white on black both give 21, so the order of the two colours does not
    // matter.
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // Halfway between 0 and 255 is 127.5, which comes out as 128.
    EXPECT_EQ(Mix(Qt::black, Qt::white, 0.5).red(), 128);
}

// The table in Fusion, taller and wider than its cells, as a picture.
class GridPaintingTest : public ::testing::Test {
protected:
    // The view is given the model that was built before it. Because the view is resized to 400 by
    // 700, it is larger than its cells, leaving empty space past the last row and column in the
    // picture.
    GridPaintingTest() : fusion_(QStyleFactory::create(QStringLiteral("Fusion"))), view_(model_) {
        WriteLabels(model_);
        view_.setStyle(fusion_.get());
        view_.resize(400, 700);
    }

    // The labels are written as the program writes them: "Channel" and "Frequency" in row 0, and "
    // CH n" in column 0 for each channel row.
    static void WriteLabels(ChannelGridModel& model) {
        model.SetCell(0, 0, u"Channel");
        model.SetCell(1, 0, u"Frequency");
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            model.SetCell(0, row, u" CH " + QString::number(row).toStdU16String());
        }
    }

    QImage Picture() {
        view_.show();
        // Waiting for the window to be exposed makes the grab show the view painted at its real
        // size.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
        const QImage picture = view_.grab().toImage();
        // Setting RZE_SAVE_PICTURES to a folder stores the picture there as grid.png for
        // inspection. Each call overwrites the previous file.
        if (qEnvironmentVariableIsSet("RZE_SAVE_PICTURES")) {
            picture.save(qEnvironmentVariable("RZE_SAVE_PICTURES") + "/grid.png");
        }
        return picture;
    }

    // A point of a header's viewport in the view's coordinates.
    QPoint InView(const QHeaderView& header, QPoint point) const {
        // The grab covers the whole view, so points in a header's viewport must be moved into the
        // view's coordinates before pixels are read.
        return header.viewport()->mapTo(&view_, point);
    }

    // Members are destroyed in reverse order, so the view goes before the style it was given, and
    // the model after the view that shows it.
    std::unique_ptr<QStyle> fusion_;
    ChannelGridModel model_;
    ChannelGridView view_;
};

TEST_F(GridPaintingTest, LinesRunBetweenAllCellsHeadersIncluded) {
    const QImage picture = Picture();
    const QRgb grid = view_.GridLineColour().rgb();
    const QHeaderView& top = *view_.horizontalHeader();
    const QHeaderView& left = *view_.verticalHeader();
    // The corner button sits where the two headers meet and holds the "Channel" label.
    const auto* corner = view_.findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    // Without a scroll bar, the headers are not scrolled, and section positions match what is
    // drawn.
    ASSERT_EQ(view_.verticalScrollBar()->isVisible(), false) << "the view shows every row";

    // Between "Channel" and "Frequency", and under both.
    const QRect corner_rect = corner->geometry();
    EXPECT_EQ(picture.pixel(corner_rect.right(), corner_rect.center().y()), grid);
    EXPECT_EQ(picture.pixel(corner_rect.center().x(), corner_rect.bottom()), grid);
    const int frequency_right =
        top.sectionViewportPosition(kFrequencyColumn) + top.sectionSize(kFrequencyColumn) - 1;
    // The point 40 pixels left of the frequency section's last pixel, on the header's bottom row,
    // checks the line under the header. The point at y 10 on that last pixel checks the line at
    // its right end.
    const QPoint frequency_bottom = InView(top, {frequency_right - 40, top.height() - 1});
    EXPECT_EQ(picture.pixel(frequency_bottom), grid);
    EXPECT_EQ(picture.pixel(InView(top, {frequency_right, 10})), grid);
    // Between two labels, and between a label and its cell.
    const int first_bottom = left.sectionViewportPosition(1) + left.sectionSize(1) - 1;
    // first_bottom is the last pixel row of row 1's label. At x 20 it is the line between two
    // labels. At the header's right edge, a little higher, it is the line between a label and its
    // cell.
    EXPECT_EQ(picture.pixel(InView(left, {20, first_bottom})), grid);
    EXPECT_EQ(picture.pixel(InView(left, {left.width() - 1, first_bottom - 5})), grid);
}

TEST_F(GridPaintingTest, NothingIsDrawnPastTheLastRowAndColumn) {
    const QImage picture = Picture();
    const QRgb base = view_.palette().color(QPalette::Base).rgb();
    const QHeaderView& top = *view_.horizontalHeader();
    const QHeaderView& left = *view_.verticalHeader();
    const int last_column = ChannelGridModel::kReceiverChannelColumn;
    const int last_column_end =
        top.sectionViewportPosition(last_column) + top.sectionSize(last_column);
    const int last_row_end =
        left.sectionViewportPosition(kLastChannelRow) + left.sectionSize(kLastChannelRow);
    // A margin of 20 pixels ensures that the sampled points lie in empty space rather than on the
    // widget's edge.
    ASSERT_LT(last_column_end + 20, top.width());
    ASSERT_LT(last_row_end + 20, left.height());

    // The points tested are: the top header right of the last column, its far corner, the left
    // header below the last row, its far corner, and the viewport just past both.
    for (const QPoint point :
         {InView(top, {last_column_end + 1, 10}), InView(top, {top.width() - 2, 2}),
          InView(left, {10, last_row_end + 1}), InView(left, {left.width() - 2, left.height() - 2}),
          view_.viewport()->mapTo(&view_, QPoint(last_column_end + 1, last_row_end + 1))}) {
        EXPECT_EQ(picture.pixel(point), base) << point.x() << "," << point.y();
    }
}

TEST_F(GridPaintingTest, WarningRowsTakeTheTintOfTheViewsPalette) {
    // "abc" in row 3 makes a not-a-number warning. The model gives no background role, so the tint
    // comes only from the palette the view is given.
    model_.SetCell(kFrequencyColumn, 3, u"abc");
    for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
        view_.setPalette(palette);
        const QImage picture = Picture();
        const QRect cell = view_.visualRect(model_.index(3, kFrequencyColumn));
        // The right end of the cell, away from its text.
        const QPoint inside =
            view_.viewport()->mapTo(&view_, QPoint(cell.right() - 3, cell.center().y()));
        // The exact pixel must equal the palette's warning tint, with no grid line or text mixed
        // in.
        EXPECT_EQ(picture.pixel(inside),
                  RowColoursFor(RowMarkKind::kWarning, palette).background.rgb())
            << palette.color(QPalette::Base).name().toStdString();
    }
}

// The channel names take no cursor, but they are drawn as readable as the frequencies: in the
// palette's text colour, not the greyed one of disabled cells (the light palette tells them
// apart).
TEST_F(GridPaintingTest, ChannelNamesAreDrawnInTheTextColour) {
    model_.SetCell(kFrequencyColumn, 1, u"461.0250");
    for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
        view_.setPalette(palette);
        const QImage picture = Picture();
        const QRect cell =
            view_.visualRect(model_.index(1, ChannelGridModel::kReceiverChannelColumn));
        const QColor text = palette.color(QPalette::Active, QPalette::Text);
        int in_text_colour = 0;
        // The strict < bounds leave out the cell rectangle's last row and column, where the grid
        // line is drawn.
        for (int y = cell.top(); y < cell.bottom(); ++y) {
            for (int x = cell.left(); x < cell.right(); ++x) {
                const QRgb pixel = picture.pixel(view_.viewport()->mapTo(&view_, QPoint(x, y)));
                in_text_colour += pixel == text.rgb() ? 1 : 0;
            }
        }
        // A single pixel in exactly the active text colour is enough to pass.
        EXPECT_GT(in_text_colour, 0) << palette.color(QPalette::Base).name().toStdString();
    }
}

// The pixels of the logo's name whose colour is the given one, fully covered.
int NamePixels(const QImage& logo, const QColor& colour) {
    // Only fully opaque pixels of exactly the colour count. Edge pixels blended into transparency
    // do not.
    int count = 0;
    // The name stands right of the emblem.
    const int from_x = logo.width() * 32 / 84;
    // from_x scales with the picture: 32 on the 84-pixel-wide logo, and 64 at 168 pixels.
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = from_x; x < logo.width(); ++x) {
            const QColor pixel = logo.pixelColor(x, y);
            if (pixel.alpha() == 255 && pixel.rgb() == colour.rgb()) {
                ++count;
            }
        }
    }
    return count;
}

TEST(Logo, NameIsDrawnInAColourThatReadsOnTheWindow) {
    for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
        LogoLabel label;
        label.setPalette(palette);
        const QColor window = palette.color(QPalette::Window);
        const QImage logo = label.pixmap().toImage();
        // Each palette's logo must hold more than 40 pixels of the name colour chosen for its
        // window.
        EXPECT_GT(NamePixels(logo, LogoNameColour(window)), 40) << window.name().toStdString();
    }
    // The light and dark windows give different name colours, so the colour follows the window.
    EXPECT_NE(LogoNameColour(LightPalette().color(QPalette::Window)),
              LogoNameColour(DarkPalette().color(QPalette::Window)));
}

TEST(Logo, IsDrawnAtTheScreensScale) {
    const QPixmap logo = VessikLogo(Qt::white, 2.0);
    // At scale 2 the pixmap holds 168 by 72 pixels but lays out as 84 by 36, the same as at scale
    // 1.
    EXPECT_EQ(logo.size(), QSize(168, 72));
    EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(84, 36));
    // Vector edges: at scale 2 a straight edge is one pixel of partial cover at most, as at
    // scale 1, where a scaled-up picture would have two.
    const QImage sharp = logo.toImage();
    // The comparison picture is the scale-1 logo stretched smoothly to 168 by 72.
    const QImage blurred = VessikLogo(Qt::white, 1.0)
                               .toImage()
                               .scaled(168, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto partly_covered = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = image.pixelColor(x, y).alpha();
                // Only pixels with alpha strictly between 0 and 255 count, as partial cover.
                count += alpha > 0 && alpha < 255 ? 1 : 0;
            }
        }
        return count;
    };
    // The sharp logo must have fewer than two thirds as many partly covered pixels. For example,
    // if the stretched one has 600, the sharp one must have fewer than 400.
    EXPECT_LT(partly_covered(sharp) * 3, partly_covered(blurred) * 2);
}

TEST(ProgramIcon, HasSharpPicturesFromSmallToLarge) {
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // Each size requested at scale 1 must come back at exactly that size, not a smaller one.
        const QPixmap picture = icon.pixmap(QSize(size, size), 1.0);
        EXPECT_EQ(picture.size(), QSize(size, size)) << size;
    }
    // At scale 2, a 64-pixel request gives 128 pixels.
    EXPECT_EQ(icon.pixmap(QSize(64, 64), 2.0).size(), QSize(128, 128));
    // The check mark, drawn at scale 2 in the green that suits the button.
    for (const QColor button : {QColor(Qt::white), QColor(0x35, 0x35, 0x35)}) {
        const QPixmap check = CheckMarkIcon(button).pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(check.size(), QSize(32, 32));
        const QImage picture = check.toImage();
        int in_colour = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The comparison's bool adds 1 or 0 to the count.
                in_colour += pixel.alpha() == 255 && pixel.rgb() == CheckMarkColour(button).rgb();
            }
        }
        // More than 20 fully opaque pixels must be in the exact colour chosen for that button.
        EXPECT_GT(in_colour, 20) << button.name().toStdString();
    }
}

} // namespace
} // namespace rze::testing
