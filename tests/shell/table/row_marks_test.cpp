// Marks seen without colour: the model tells the kinds of each row's marks, and the table draws
// a symbol of each kind's own shape in its own place, in the cell and in the open editor, over
// the tint that the view's palette gives, or over the plain cell in a high-contrast scheme.
#include "channel_plan/channel_table.h"
#include "common/colour_schemes.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/table/marked_cell_editor.h"
#include "shell/table/row_mark_colours.h"
#include "shell/table/row_mark_symbols.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rze::testing {
namespace {

constexpr std::array kEveryKind = {RowMarkKind::kWarning, RowMarkKind::kLicence,
                                   RowMarkKind::kDifference};

RowMarkKinds KindsOf(std::initializer_list<RowMarkKind> kinds) {
    RowMarkKinds set;
    for (const RowMarkKind kind : kinds) {
        set.Add(kind);
    }
    return set;
}

// Rows 1 to 5: a warning, a licence finding, a difference, all three, none.
const std::array<RowMarkKinds, 5> kRowKinds = {
    KindsOf({RowMarkKind::kWarning}), KindsOf({RowMarkKind::kLicence}),
    KindsOf({RowMarkKind::kDifference}),
    KindsOf({RowMarkKind::kWarning, RowMarkKind::kLicence, RowMarkKind::kDifference}),
    RowMarkKinds()};

void MarkRows(ChannelGridModel& model) {
    const std::array<std::u16string, 5> texts = {u"abc", u"461.0250", u"461.0500", u"462 5",
                                                 u"461.1000"};
    for (int row = 1; row <= 5; ++row) {
        model.SetCell(kFrequencyColumn, row, texts[static_cast<std::size_t>(row - 1)]);
    }
    const ChannelGridModel::RowMark mark{QStringLiteral("why")};
    ChannelGridModel::RowMarks licence;
    licence[2] = licence[4] = mark;
    ChannelGridModel::RowMarks comparison;
    comparison[3] = comparison[4] = mark;
    model.SetRowMarks(RowMarkKind::kLicence, licence);
    model.SetRowMarks(RowMarkKind::kDifference, comparison);
}

RowMarkKinds KindsInModel(const ChannelGridModel& model, int row, int column = kFrequencyColumn) {
    return RowMarkKinds::FromBits(
        model.data(model.index(row, column), ChannelGridModel::kRowMarkKindsRole).toInt());
}

TEST(RowMarkKinds, ModelTellsEachRowsKindsAndAnEditTakesTheDifferencesAway) {
    ChannelGridModel model;
    model.SetCell(0, 1, u" CH 01");
    MarkRows(model);
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(KindsInModel(model, row), kRowKinds[static_cast<std::size_t>(row - 1)]) << row;
    }
    EXPECT_FALSE(model.data(model.index(5, kFrequencyColumn), ChannelGridModel::kRowMarkKindsRole)
                     .isValid());
    EXPECT_TRUE(KindsInModel(model, 1, kLabelColumn).Empty());
    EXPECT_TRUE(KindsInModel(model, 4, ChannelGridModel::kReceiverChannelColumn).Empty());
    // The symbols take no part of the text that copy, paste and Save see.
    EXPECT_EQ(model.data(model.index(4, kFrequencyColumn)).toString(), QStringLiteral("462 5"));

    model.SetCell(kFrequencyColumn, 1, u"461.2000");
    EXPECT_TRUE(KindsInModel(model, 1).Empty());
    EXPECT_EQ(KindsInModel(model, 3), RowMarkKinds());
    EXPECT_EQ(KindsInModel(model, 4), KindsOf({RowMarkKind::kWarning, RowMarkKind::kLicence}));
}

// The pixels of `colour` in a symbol's square of a cell.
int PixelsInBox(const QImage& picture, const QRectF& box, const QColor& colour) {
    int count = 0;
    const QRect pixels = box.toAlignedRect().intersected(picture.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            count += picture.pixel(x, y) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// The table in Fusion with rows 1 to 5 marked, the cursor far below them.
class MarkedTableTest : public ::testing::TestWithParam<SchemeCase> {
protected:
    MarkedTableTest() : fusion_(QStyleFactory::create(QStringLiteral("Fusion"))), view_(model_) {
        model_.SetCell(0, 0, u"Channel");
        model_.SetCell(1, 0, u"Frequency");
        MarkRows(model_);
        view_.setStyle(fusion_.get());
        view_.setPalette(GetParam().palette);
        view_.resize(400, 700);
        // Wide enough that the text, in whatever font the platform gives, stays clear of every
        // symbol's place, the places of the kinds a row lacks too.
        view_.setColumnWidth(kFrequencyColumn, 240);
        view_.SetCurrentRow(20);
    }

    QImage Picture() {
        view_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
        return view_.grab().toImage();
    }

    // A cell's rectangle in the picture.
    QRect CellRect(int row) const {
        const QRect cell = view_.visualRect(model_.index(row, kFrequencyColumn));
        return {view_.viewport()->mapTo(&view_, cell.topLeft()), cell.size()};
    }

    std::unique_ptr<QStyle> fusion_;
    ChannelGridModel model_;
    ChannelGridView view_;
};

TEST_P(MarkedTableTest, EachKindShowsItsSymbolInItsPlaceOverItsTint) {
    const QImage picture = Picture();
    for (int row = 1; row <= 5; ++row) {
        const RowMarkKinds kinds = kRowKinds[static_cast<std::size_t>(row - 1)];
        const QRect cell = CellRect(row);
        const RowColours colours = kinds.Empty()
                                       ? RowColours{GetParam().palette.color(QPalette::Base),
                                                    GetParam().palette.color(QPalette::Text)}
                                       : RowColoursFor(kinds.Tinting(), GetParam().palette);
        for (const RowMarkKind kind : kEveryKind) {
            const int drawn = PixelsInBox(picture, RowMarkSymbolBox(cell, kind), colours.text);
            if (kinds.Has(kind)) {
                EXPECT_GE(drawn, 8) << "row " << row << " kind " << static_cast<int>(kind);
            } else {
                EXPECT_EQ(drawn, 0) << "row " << row << " kind " << static_cast<int>(kind);
            }
        }
        // Above the text, the tint of the row's strongest kind in this palette.
        EXPECT_EQ(picture.pixel(cell.center().x(), cell.top() + 1), colours.background.rgb())
            << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, MarkedTableTest,
                         ::testing::Values(SchemeCase{"Light", LightPalette()},
                                           SchemeCase{"Dark", DarkPalette()},
                                           SchemeCase{"HighContrastBlack", HighContrastBlack()},
                                           SchemeCase{"HighContrastWhite", HighContrastWhite()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Told apart by shape alone: the symbols of a row that has all three, as masks of where they
// are drawn, differ in a good part of their squares.
TEST(RowMarkSymbols, KindsHaveShapesOfTheirOwn) {
    const QRect cell(0, 0, 117, 19);
    QImage picture(cell.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        PaintRowMarkSymbols(painter, cell, kRowKinds[3], Qt::black, Qt::white);
    }
    const auto mask = [&](RowMarkKind kind) {
        const QRect box = RowMarkSymbolBox(cell, kind).toAlignedRect();
        std::vector<bool> drawn;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                drawn.push_back(qGray(picture.pixel(x, y)) < 128);
            }
        }
        return drawn;
    };
    for (std::size_t a = 0; a < kEveryKind.size(); ++a) {
        for (std::size_t b = a + 1; b < kEveryKind.size(); ++b) {
            const std::vector<bool> first = mask(kEveryKind[a]);
            const std::vector<bool> second = mask(kEveryKind[b]);
            ASSERT_EQ(first.size(), second.size());
            std::size_t differing = 0;
            for (std::size_t i = 0; i < first.size(); ++i) {
                differing += first[i] != second[i] ? 1 : 0;
            }
            EXPECT_GE(differing * 5, first.size()) << a << " and " << b;
        }
    }
    // Nothing is drawn outside the symbols' room.
    const int room = RowMarkSymbolsWidth(kRowKinds[3], cell.height());
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width() - room; ++x) {
            ASSERT_EQ(picture.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
        }
    }
}

// The editor covers the current cell: it shows the row's symbols itself, with its text clear of
// them, and follows the marks while the user types.
TEST_P(MarkedTableTest, OpenEditorShowsTheSymbolsOfItsRow) {
    Picture();
    // Moving the cursor opens the editor in its cell.
    view_.SetCurrentRow(1);
    auto* editor = qobject_cast<MarkedCellEditor*>(view_.OpenEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Marks(), kRowKinds[0]);
    EXPECT_EQ(editor->textMargins().right(), RowMarkSymbolsWidth(kRowKinds[0], editor->height()));
    const QColor text = editor->palette().color(QPalette::Text);
    const QRectF box = RowMarkSymbolBox(editor->rect(), RowMarkKind::kWarning);
    EXPECT_GE(PixelsInBox(editor->grab().toImage(), box, text), 8);

    model_.setData(model_.index(1, kFrequencyColumn), QStringLiteral("461.2000"));
    EXPECT_TRUE(editor->Marks().Empty());
    EXPECT_EQ(editor->textMargins().right(), 0);
    EXPECT_EQ(PixelsInBox(editor->grab().toImage(), box, text), 0);
}

} // namespace
} // namespace rze::testing
