// The grid's model: the one store of the table, consistent for Qt's views, and the warning
// marks of rows that Pack and Save would drop.
#include "channel_plan/channel_table.h"
#include "channel_plan/row_warning.h"
#include "shell/table/channel_grid_model.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

namespace rze::testing {
namespace {

TEST(ChannelGridModel, StaysConsistentThroughWritesAndEdits) {
    ChannelGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A fresh model already has its full fixed size, 28 rows and 3 columns, before anything is
    // written, so views never see rows inserted or removed.
    EXPECT_EQ(model.rowCount(), 28);
    EXPECT_EQ(model.columnCount(), 3);

    // SetCell and Cell take the column first and then the row, while index takes the row first:
    // SetCell(1, 5, ...) is read back at index(5, 1). Row 0 holds the column labels and column 0
    // the channel labels.
    model.SetCell(0, 0, u"Channel");
    model.SetCell(1, 0, u"Frequency");
    model.SetCell(0, 5, u" CH 05");
    model.SetCell(1, 5, u"461.0250");
    // An edit made the way a view makes it, at row 6, must land in Cell(1, 6) and leave the
    // neighbouring row 5 as it was.
    EXPECT_TRUE(model.setData(model.index(6, 1), QStringLiteral("462")));
    EXPECT_EQ(model.Cell(1, 6), u"462");
    EXPECT_EQ(model.Cell(1, 5), u"461.0250");
    EXPECT_EQ(model.data(model.index(5, 1)).toString(), "461.0250");
}

TEST(ChannelGridModel, OnlyTheFrequencyCellsCanBeSelectedOrEdited) {
    ChannelGridModel model;
    for (int row = 0; row < ChannelGridModel::kRows; ++row) {
        for (int column = 0; column < ChannelGridModel::kColumns; ++column) {
            // Only cells in the frequency column, from the first channel row downwards, may take a
            // cursor. Label cells and the other columns are neither editable nor selectable.
            const bool channel_cell = column == kFrequencyColumn && row >= kFirstChannelRow;
            const Qt::ItemFlags flags = model.flags(model.index(row, column));
            EXPECT_EQ(flags.testFlag(Qt::ItemIsEditable), channel_cell) << row << "," << column;
            EXPECT_EQ(flags.testFlag(Qt::ItemIsSelectable), channel_cell) << row << "," << column;
        }
    }
    // setData on the "Frequency" label cell and on a channel label cell returns false, and the
    // label stays empty.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(model.index(3, 0), QStringLiteral("x")));
    EXPECT_EQ(model.Cell(1, 0), u"");
}

TEST(ChannelGridModel, OutsideTheGridNothingIsReadOrWritten) {
    ChannelGridModel model;
    // Column 2 counts as outside for SetCell and Cell, even though columnCount reports three
    // columns. Row 28 (one past the last of the 28 rows) and column -1 are outside too. Each write
    // is dropped, and each read gives an empty string.
    model.SetCell(2, 1, u"x");
    model.SetCell(1, 28, u"x");
    model.SetCell(-1, 3, u"x");
    EXPECT_EQ(model.Cell(2, 1), u"");
    EXPECT_EQ(model.Cell(1, 28), u"");
}

TEST(ChannelGridModel, LabelsChangeTheHeadersAndAnUnchangedWriteSignalsNothing) {
    ChannelGridModel model;
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    model.SetCell(0, 3, u" CH 03");
    model.SetCell(1, 0, u"Frequency");
    // Each label write emits headerDataChanged once, and the header returns the label as written,
    // leading space included.
    EXPECT_EQ(headers.count(), 2);
    EXPECT_EQ(model.headerData(3, Qt::Vertical).toString(), " CH 03");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Frequency");

    // Writing the same text a second time emits no dataChanged.
    model.SetCell(1, 4, u"461");
    model.SetCell(1, 4, u"461");
    // A write signals its cell for all roles; the channel names it changes come with roles.
    const auto writes = std::count_if(cells.begin(), cells.end(), [](const QList<QVariant>& args) {
        // The third argument of dataChanged is its roles list. An empty list means every role
        // changed.
        return args.at(2).value<QList<int>>().isEmpty();
    });
    // Two label writes plus the first "461" give three. The repeated "461" adds none.
    EXPECT_EQ(writes, 3);
    // The receiver channel column is filled by the model rather than through SetCell. Row 4, the
    // only row holding a frequency, is named M1.
    EXPECT_EQ(model.data(model.index(4, ChannelGridModel::kReceiverChannelColumn)).toString(),
              "M1");
}

// A frequency text and the warning RowWarningFor must give for it.
struct WarningCase {
    const char* text;
    RowWarning warning;
};

// Makes gtest name a failing parameter by its quoted text rather than by the struct's bytes.
void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class RowWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(RowWarningTest, MarksRowsThatHoldTextButNoValidFrequency) {
    const WarningCase& c = GetParam();
    // RowWarningFor and SetCell take UTF-16 text, so the UTF-8 literal is converted through
    // QString.
    const std::u16string text = QString::fromUtf8(c.text).toStdU16String();
    EXPECT_EQ(RowWarningFor(text), c.warning) << c.text;

    ChannelGridModel model;
    model.SetCell(1, 7, text);
    const QModelIndex cell = model.index(7, 1);
    EXPECT_EQ(model.data(cell).toString().toStdU16String(), text) << "the text stays as typed";
    EXPECT_EQ(model.data(cell, Qt::ToolTipRole).toString(),
              QString::fromStdU16String(RowWarningText(c.warning)));
    const QVariant warning = model.data(cell, ChannelGridModel::kRowWarningRole);
    // For kNone the role gives an invalid QVariant rather than the number 0.
    EXPECT_EQ(warning.isValid(), c.warning != RowWarning::kNone);
    if (warning.isValid()) {
        EXPECT_EQ(warning.toInt(), static_cast<int>(c.warning));
    }
    // The colours are the view's, from its palette.
    EXPECT_FALSE(model.data(cell, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.data(cell, Qt::ForegroundRole).isValid());
}

// Blank text gives no warning. The accepted range runs from 100 to 800 inclusive, with surrounding
// spaces and a trailing "MHz" allowed. A leading unit or a lone "-" is not a number, while "-461"
// parses as a number but falls out of range.
INSTANTIATE_TEST_SUITE_P(
    Texts, RowWarningTest,
    ::testing::Values(
        WarningCase{"", RowWarning::kNone}, WarningCase{"   ", RowWarning::kNone},
        WarningCase{"461.0250", RowWarning::kNone}, WarningCase{" 461.025 MHz", RowWarning::kNone},
        WarningCase{"100", RowWarning::kNone}, WarningCase{"800", RowWarning::kNone},
        WarningCase{"abc", RowWarning::kNotANumber},
        WarningCase{"MHz 461", RowWarning::kNotANumber}, WarningCase{"-", RowWarning::kNotANumber},
        WarningCase{"0", RowWarning::kOutOfRange}, WarningCase{"99.9999", RowWarning::kOutOfRange},
        WarningCase{"800.0001", RowWarning::kOutOfRange},
        WarningCase{"900", RowWarning::kOutOfRange}, WarningCase{"-461", RowWarning::kOutOfRange}));

TEST(RowWarning, LabelsAreNeverMarked) {
    ChannelGridModel model;
    model.SetCell(0, 4, u" CH 04");
    model.SetCell(1, 0, u"Frequency");
    // Label text is not a frequency, yet neither label cell gets a tooltip.
    EXPECT_FALSE(model.data(model.index(4, 0), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::ToolTipRole).isValid());
}

// The licence check's marks and a comparison's share the rows: each source replaces only its own,
// a row marked by both shows the comparison's colours and both tooltips, and an edit takes the
// comparison's marks away while the licence check's stay until it replaces them.
TEST(ChannelGridModel, MarksOfTwoSourcesShareTheRows) {
    ChannelGridModel model;
    for (int row = 1; row <= 3; ++row) {
        model.SetCell(1, row, u"461.0250");
    }
    const auto mark = [](const char* tooltip) {
        return ChannelGridModel::RowMark{QString::fromLatin1(tooltip)};
    };
    ChannelGridModel::RowMarks licence;
    licence[1] = mark("not on the licence");
    licence[2] = mark("off the raster");
    ChannelGridModel::RowMarks comparison;
    comparison[2] = mark("Differs from the file: M2");
    comparison[3] = mark("Differs from the file: M3");
    model.SetRowMarks(RowMarkKind::kLicence, licence);
    // The spy starts after the licence marks are set, so it counts only what the comparison's
    // marks change.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.SetRowMarks(RowMarkKind::kDifference, comparison);
    EXPECT_EQ(changes.count(), 2); // rows 2 and 3 alone

    const auto tooltip = [&](int row) {
        return model.data(model.index(row, 1), Qt::ToolTipRole);
    };
    // The kind whose tint the view gives the row.
    const auto tint = [&](int row) {
        // kRowMarkKindsRole returns the row's kinds as an int of bits. FromBits rebuilds the set,
        // and Tinting picks the one kind whose colours the row takes.
        return RowMarkKinds::FromBits(
                   model.data(model.index(row, 1), ChannelGridModel::kRowMarkKindsRole).toInt())
            .Tinting();
    };
    EXPECT_EQ(tooltip(1).toString(), "not on the licence");
    EXPECT_EQ(tint(1), RowMarkKind::kLicence);
    // Both tooltips are joined by a newline, the licence check's first.
    EXPECT_EQ(tooltip(2).toString(), "off the raster\nDiffers from the file: M2");
    EXPECT_EQ(tint(2), RowMarkKind::kDifference);
    EXPECT_EQ(tooltip(3).toString(), "Differs from the file: M3");
    EXPECT_EQ(model.data(model.index(3, 1), ChannelGridModel::kRowMarkRole).toString(),
              "Differs from the file: M3");

    // A warning keeps its own colours and says why first; the marks' tooltips follow it.
    model.SetRowMarks(RowMarkKind::kDifference, comparison);
    // An empty RowMarks removes that kind's marks. Row 1 had only a licence mark, so it is left
    // with no tooltip.
    model.SetRowMarks(RowMarkKind::kLicence, {});
    EXPECT_FALSE(tooltip(1).isValid());
    model.SetRowMarks(RowMarkKind::kLicence, licence);
    model.SetCell(1, 1, u"abc");
    // The warning's text comes first, and the warning's tint wins over the licence mark.
    EXPECT_EQ(tooltip(1).toString(), "not a number\nnot on the licence");
    EXPECT_EQ(tint(1), RowMarkKind::kWarning);

    // The edit took the comparison's marks away; the licence check's stay.
    EXPECT_EQ(tooltip(2).toString(), "off the raster");
    EXPECT_EQ(tint(2), RowMarkKind::kLicence);
    // Row 3 was never edited, yet it loses its comparison mark: an edit to any row clears the
    // comparison's marks on every row.
    EXPECT_FALSE(tooltip(3).isValid());
    EXPECT_FALSE(model.data(model.index(3, 1), ChannelGridModel::kRowMarkRole).isValid());
}

} // namespace
} // namespace rze::testing
