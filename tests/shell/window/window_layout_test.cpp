// The main window's parts, their sizes and places, its title and its minimum size.
#include "common/window_fixture.h"
#include "shell/table/channel_grid_model.h"
#include "support/version_info.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QWindow>

namespace rze::testing {
namespace {

class WindowLayoutTest : public WindowTest {
protected:
    // ShowActive waits until the window is active and requires the cell editor to be open, so
    // every check runs on a shown, laid-out window.
    void SetUp() override { ShowActive(); }

    // Finds a descendant by object name and type; a failed lookup is reported with the name that
    // was asked for.
    template <class Widget> Widget& Part(const char* name) {
        auto* part = window_.findChild<Widget*>(QString(name));
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }

    // A part's rectangle in the window's coordinates.
    template <class Widget> QRect PlaceOf(const char* name) {
        Widget& part = Part<Widget>(name);
        // The part's top-left corner is mapped through its parents into window coordinates, and
        // its size is kept unchanged.
        return QRect(part.mapTo(&window_, QPoint(0, 0)), part.size());
    }
};

// The title as the window shows it: without the "*" of unsaved changes.
TEST_F(WindowLayoutTest, TitleCarriesTheVersionCaption) {
    // The title is read from the native window handle, and it is checked three ways: as composed
    // from VersionCaption, by its fixed prefix, and as an exact literal.
    const QString shown = window_.windowHandle()->title();
    EXPECT_EQ(shown, QStringLiteral("Riri Zazoz Erozide (") +
                         QString::fromStdU16String(VersionCaption()) + ")");
    EXPECT_TRUE(shown.startsWith("Riri Zazoz Erozide (Ver: "));
    EXPECT_EQ(shown, "Riri Zazoz Erozide (Ver: 2023.5.16.1002)");
}

TEST_F(WindowLayoutTest, PagesFrequencyAndLogWithTheTableShown) {
    QTabWidget& pages = Pages();
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.tabText(0), "Frequency");
    EXPECT_EQ(pages.tabText(1), "Log");
    EXPECT_EQ(pages.currentIndex(), 0);
    // The object names tie each tab to the page widgets that other tests look up with Part.
    EXPECT_EQ(pages.widget(0)->objectName(), "tsFreq");
    EXPECT_EQ(pages.widget(1)->objectName(), "tsLog");
}

TEST_F(WindowLayoutTest, StripLogoAndStatusBarAtTheBottom) {
    const QRect client = window_.centralWidget()->geometry();
    const QRect strip = PlaceOf<QGroupBox>("gbControl");
    const QRect status = PlaceOf<QStatusBar>("StatusBar");
    EXPECT_EQ(strip.height(), 45);
    EXPECT_EQ(strip.width(), client.width());
    EXPECT_EQ(status.height(), 19);
    // QRect's bottom is inclusive, so the last pixel row is height − 1. At a window height of 435
    // the status bar runs from row 416 to row 434, and the strip ends at row 415.
    EXPECT_EQ(status.bottom(), window_.height() - 1);
    // The strip and the status bar touch, with no gap between them.
    EXPECT_EQ(strip.bottom() + 1, status.top());
    EXPECT_TRUE(Part<QGroupBox>("gbControl").title().isEmpty());

    auto& logo = Part<QLabel>("VessikLogo");
    // The logo's geometry is relative to the strip, and its pixmap is exactly the label's size, so
    // it is not scaled.
    EXPECT_EQ(logo.geometry(), QRect(4, 3, 84, 36));
    EXPECT_EQ(logo.toolTip(), "Vessik");
    EXPECT_EQ(logo.pixmap().size(), QSize(84, 36));
    EXPECT_TRUE(logo.pixmap().hasAlphaChannel());
    EXPECT_FALSE(window_.windowIcon().isNull());
}

TEST_F(WindowLayoutTest, GridShowsLabelsAsFixedHeadersWithItsSizes) {
    ChannelGridView& grid = window_.Grid();
    EXPECT_EQ(grid.verticalHeader()->width(), 64);
    EXPECT_EQ(grid.columnWidth(kFrequencyColumn), 117);
    EXPECT_EQ(grid.horizontalHeader()->height(), 20);
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        EXPECT_EQ(grid.rowHeight(row), 20) << row;
    }
    // Row 0 and the label column are hidden; the channel labels appear only as vertical header
    // text, with a leading space and two digits.
    EXPECT_TRUE(grid.isRowHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(kLabelColumn));
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(kFrequencyColumn), QHeaderView::Fixed);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::SingleSelection);

    const QAbstractItemModel& model = *grid.model();
    EXPECT_EQ(model.headerData(kFrequencyColumn, Qt::Horizontal).toString(), "Frequency");
    EXPECT_EQ(model.headerData(kLabelColumn, Qt::Horizontal).toString(), "Channel");
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), " CH 01");
    // The header text uses the row number directly as the channel number, so row 27 reads " CH
    // 27".
    EXPECT_EQ(model.headerData(27, Qt::Vertical).toString(), " CH 27");
}

TEST_F(WindowLayoutTest, GridKeepsAMarginOfThreeAsTheWindowGrows) {
    for (const QSize size : {QSize(535, 435), QSize(900, 700)}) {
        window_.resize(size);
        // Processing events lets the pending resize and layout pass run before the geometry is
        // read.
        QCoreApplication::processEvents();
        const QWidget& page = Part<QWidget>("tsFreq");
        // At both sizes the grid fills the frequency page less 3 pixels on every side, while the
        // column width and strip height stay fixed.
        EXPECT_EQ(window_.Grid().geometry(), page.rect().adjusted(3, 3, -3, -3)) << size.width();
        EXPECT_EQ(window_.Grid().columnWidth(kFrequencyColumn), 117);
        EXPECT_EQ(PlaceOf<QGroupBox>("gbControl").height(), 45);
        EXPECT_EQ(PlaceOf<QStatusBar>("StatusBar").bottom(), window_.height() - 1);
    }
    // The log page is laid out only once it is shown, so it is selected before its geometry is
    // checked; the log fills the page with no margin.
    Pages().setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Part<QPlainTextEdit>("LogMemo").geometry(), Part<QWidget>("tsLog").rect());
}

TEST_F(WindowLayoutTest, OuterSizeNeverGoesBelow535By435) {
    // Sizes asked for are client sizes; the frame (if the platform draws one) comes on top.
    const QSize frame = window_.frameGeometry().size() - window_.size();
    window_.resize(100, 100);
    // Even a request for 100 × 100 is raised until the outer frame reaches the 535 × 435 minimum.
    EXPECT_EQ(window_.frameGeometry().size(), QSize(535, 435));
    window_.resize(QSize(500, 1000) - frame);
    // Each axis is clamped on its own: the width of 500 is raised to 535, and the height of 1000
    // is kept.
    EXPECT_EQ(window_.frameGeometry().size(), QSize(535, 1000));
    window_.resize(QSize(1200, 900) - frame);
    EXPECT_EQ(window_.frameGeometry().size(), QSize(1200, 900));

    int min_width = 0;
    int min_height = 0;
    int max_width = 4000;
    int max_height = 3000;
    // The form's constraint handler raises the minimum values to 535 × 435 and leaves the maximum
    // values as they were passed in.
    window_.FormConstrainedResize(min_width, min_height, max_width, max_height);
    EXPECT_EQ(min_width, 535);
    EXPECT_EQ(min_height, 435);
    EXPECT_EQ(max_width, 4000);
    EXPECT_EQ(max_height, 3000);
}

TEST_F(WindowLayoutTest, FontsAreElevenPixelsHigh) {
    EXPECT_EQ(window_.Grid().font().pixelSize(), 11);
    EXPECT_EQ(Pages().font().pixelSize(), 11);
    const QFont log = window_.LogMemo().font();
    EXPECT_EQ(log.pixelSize(), 11);
    const QFontMetrics metrics(log);
    // In a fixed-width font the narrow and the wide letter advance by the same amount.
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'M')) << "fixed width";
}

// A desktop theme may give headers a font of their own; the table's labels keep the window's.
TEST(WindowFonts, TableLabelsKeepTheWindowFontUnderAThemesHeaderFont) {
    // The header font is changed for the whole application before the window is built, so the
    // window sees the larger theme font when it is constructed.
    const QFont header_font = QApplication::font("QHeaderView");
    QFont large = header_font;
    large.setPixelSize(17);
    QApplication::setFont(large, "QHeaderView");
    {
        FakeFileDialogs dialogs;
        RecordingErrorReporter errors;
        FakeClipboard clipboard;
        TfRiri_UHF_Radio window({dialogs, errors, clipboard});
        const ChannelGridView& grid = window.Grid();
        EXPECT_EQ(grid.horizontalHeader()->font().pixelSize(), 11);
        EXPECT_EQ(grid.verticalHeader()->font().pixelSize(), 11);
        // The corner button of the table is its only QAbstractButton child, and it must also keep
        // the 11-pixel font.
        const auto* corner = grid.findChild<QAbstractButton*>();
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->font().pixelSize(), 11);
    }
    // Restores the application-wide header font so that later tests see the original one.
    QApplication::setFont(header_font, "QHeaderView");
}

TEST_F(WindowLayoutTest, LogBoxWrapsAndTakesTyping) {
    QPlainTextEdit& log = window_.LogMemo();
    // Lines wrap at the widget's width, yet both scroll bars stay visible at all times, and the
    // box accepts typing.
    EXPECT_EQ(log.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(log.isReadOnly());
    EXPECT_EQ(log.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(log.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

} // namespace
} // namespace rze::testing
