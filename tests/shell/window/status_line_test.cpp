// The status line: the command's text, the current file's name and the licence summary share
// the bar at every width without covering each other; the names give way to the text, shortened
// with "…", and their tooltips keep them whole. A long status text ends in "…" too.
#include "common/command_names.h"
#include "common/test_data.h"
#include "common/window_fixture.h"
#include "shell/window/elided_label.h"
#include "shell/window/status_line_layout.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rze::testing {
namespace {

// How StatusLineLayout deals out the line's room: the text first, up to half, the names fairly.
struct WidthsCase {
    const char* name;
    QList<int> wanted;
    int room;
    QList<int> widths;
};

void PrintTo(const WidthsCase& c, std::ostream* out) {
    *out << c.name;
}

class StatusLineWidthsTest : public ::testing::TestWithParam<WidthsCase> {};

TEST_P(StatusLineWidthsTest, DealsOutTheRoom) {
    const WidthsCase& c = GetParam();
    const QList<int> widths = StatusLineWidths(c.wanted, c.room);
    EXPECT_EQ(widths, c.widths);
    int sum = 0;
    for (const int width : widths) {
        EXPECT_GE(width, 0);
        sum += width;
    }
    EXPECT_EQ(sum, std::max(c.room, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusLineWidthsTest,
    ::testing::Values(
        WidthsCase{
            "everything_fits_and_the_text_takes_the_rest", {100, 80, 120}, 500, {300, 80, 120}},
        WidthsCase{
            "a_long_text_gets_half_and_the_names_share", {900, 80, 400}, 500, {250, 80, 170}},
        WidthsCase{"a_short_text_leaves_the_names_more", {60, 300, 300}, 500, {60, 220, 220}},
        WidthsCase{
            "names_that_fit_beside_the_half_stay_whole", {900, 80, 120}, 500, {300, 80, 120}},
        WidthsCase{"an_empty_text_gives_the_names_all", {0, 300, 400}, 500, {0, 250, 250}},
        WidthsCase{"the_text_alone", {900}, 500, {500}},
        WidthsCase{"an_odd_room_keeps_every_pixel", {900, 400, 400}, 501, {250, 125, 126}},
        WidthsCase{"no_room", {100, 80, 120}, -5, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<WidthsCase>& info) { return std::string(info.param.name); });

// The window at a width, with a long file name and the summary of a licence list with a long
// name, and a short or a long status text.
struct LineCase {
    const char* name;
    int width; // 0: as narrow as the window goes; kRoomForAll: wide enough for the three texts
    bool long_status;
};

// A width wider than the three texts side by side, in whatever font the platform gives.
constexpr int kRoomForAll = -1;

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

const char kLongPlan[] = "field day at the north ridge station with the second receiver.cfg";
const char kLongList[] = "licence list of the north ridge site as granted, amended.txt";

class StatusLineTest : public WindowFileTest, public ::testing::WithParamInterface<LineCase> {
public:
    void SetUp() override {
        ShowActive();
        const QString list = PathOf(kLongList);
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(RZE_TEST_DATA_DIR) +
                                    QStringLiteral("/licence/plain_list.txt"),
                                list));
        dialogs_.Choose(list);
        RunCommandNamed(window_, "LicenceList1");
        ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
        window_.SettingsFN = PathOf(kLongPlan).toStdU16String();
        RunCommandNamed(window_, "PacK1"); // a command shows the current file's name
    }

    template <class Label> Label& Part(const char* name) {
        auto* part = window_.findChild<Label*>(QString::fromUtf8(name));
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    // A label's rectangle in the status bar's coordinates.
    QRect PlaceInBar(const QWidget& part) {
        return QRect(part.mapTo(window_.statusBar(), QPoint(0, 0)), part.size());
    }
};

TEST_P(StatusLineTest, PartsStayApartInsideTheBarWithTheirTextsWhole) {
    const LineCase& c = GetParam();
    const QString status = c.long_status ? QStringLiteral("The read of ") + QString(200, u'x') +
                                               QStringLiteral(" stopped at line 3")
                                         : QStringLiteral("Ready...");
    window_.Stat(status);
    QLabel& text = Part<QLabel>("StatusText");
    ElidedLabel& file = Part<ElidedLabel>("FileName");
    ElidedLabel& licence = Part<ElidedLabel>("LicenceStatus");
    int width = c.width == 0 ? 1 : c.width;
    if (c.width == kRoomForAll) {
        const auto advance = [](const QLabel& label) {
            return label.fontMetrics().horizontalAdvance(label.text());
        };
        width = advance(text) + advance(file) + advance(licence) + 200;
    }
    window_.resize(width, 435);
    QApplication::processEvents();

    ASSERT_TRUE(licence.isVisible());
    ASSERT_TRUE(file.isVisible());

    // The texts and tooltips hold everything, whatever the bar shows.
    EXPECT_EQ(text.toolTip(), status);
    EXPECT_EQ(file.text(), QString::fromUtf8(kLongPlan));
    EXPECT_EQ(file.toolTip(), PathOf(kLongPlan));
    EXPECT_TRUE(licence.text().endsWith(QStringLiteral(" channels on the licence (") +
                                        QString::fromUtf8(kLongList) + u')'))
        << licence.text().toStdString();
    EXPECT_EQ(licence.toolTip(), licence.text());

    const QRect bar = window_.statusBar()->rect();
    const QRect places[] = {PlaceInBar(text), PlaceInBar(file), PlaceInBar(licence)};
    for (const QRect& place : places) {
        EXPECT_TRUE(bar.contains(place))
            << place.x() << "+" << place.width() << " in " << bar.width();
    }
    EXPECT_FALSE(places[0].intersects(places[1]));
    EXPECT_FALSE(places[0].intersects(places[2]));
    EXPECT_FALSE(places[1].intersects(places[2]));
    // In this order, left to right.
    EXPECT_LT(places[0].right(), places[1].left());
    EXPECT_LT(places[1].right(), places[2].left());

    for (const ElidedLabel* name : {&file, &licence}) {
        const QString shown = name->ShownText();
        EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->contentsRect().width())
            << shown.toStdString();
        EXPECT_TRUE(shown == name->text() || shown.contains(QChar(0x2026))) << shown.toStdString();
    }
    // The middle of a long file name gives way first: its start and its extension stay.
    const QString file_shown = file.ShownText();
    if (file_shown != file.text() && file_shown.size() > 8) {
        EXPECT_TRUE(file_shown.startsWith(u'f')) << file_shown.toStdString();
        EXPECT_TRUE(file_shown.endsWith(u"g")) << file_shown.toStdString();
    }

    // The command's text comes first: it has what it needs, or at least half the line.
    const QWidget& line = Part<QWidget>("StatusLine");
    const int needs = text.fontMetrics().horizontalAdvance(text.text());
    EXPECT_GE(text.width(), std::min(needs, line.width() / 2 - 2 * 6));
    if (c.width == kRoomForAll && !c.long_status) {
        EXPECT_EQ(file.ShownText(), file.text());
        EXPECT_EQ(licence.ShownText(), licence.text());
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, StatusLineTest,
                         ::testing::Values(LineCase{"narrowest_short_text", 0, false},
                                           LineCase{"narrowest_long_text", 0, true},
                                           LineCase{"first_size_short_text", 535, false},
                                           LineCase{"first_size_long_text", 535, true},
                                           LineCase{"wide_short_text", kRoomForAll, false},
                                           LineCase{"wide_long_text", kRoomForAll, true}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

// At the window's first size a long status text ends in "…" where the line ends instead of
// being cut through a letter; its tooltip and the name a screen reader reads keep it whole.
TEST_F(WindowTest, ALongStatusTextEndsInAnEllipsisAndStaysWholeForReaders) {
    ShowActive();
    window_.resize(535, 435);
    // Not qobject_cast: ElidedLabel has no meta-object of its own, so any label would pass.
    auto* shortening = dynamic_cast<ElidedLabel*>(window_.findChild<QLabel*>("StatusText"));
    ASSERT_NE(shortening, nullptr);
    ElidedLabel& label = *shortening;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(reader, nullptr);
    const QString whole = QStringLiteral(
        "Saved /home/surveyor/plans/north ridge field day.cfg: L5 462.5500 is now M3, L6 "
        "462.5750 is now M4 and L7 463.0000 is now M5");
    for (const QString& text : {whole, QStringLiteral("Ready...")}) {
        window_.Stat(text);
        QApplication::processEvents();
        const QString shown = label.ShownText();
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width())
            << shown.toStdString();
        if (text == whole) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_GT(shown.size(), 10) << shown.toStdString();
            EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, text);
        }
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(label.toolTip(), text);
        EXPECT_EQ(reader->text(QAccessible::Name), text);
    }
}

} // namespace
} // namespace rze::testing
