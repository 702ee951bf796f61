// A frequency typed with more of its number than the table reads ("462,5" where "." is the
// decimal separator) is tinted like a row Save drops, says how it reads, and Save names the value
// it writes for it; a unit after the number leaves the row as it is. The rows that the import
// fills from a number split at a comma carry the same tint and say how it was read, and Save asks
// about them. Export CSV writes what Save would, and asks what Save asks first.
#include "base/number_separators.h"
#include "base/unicode.h"
#include "channel_plan/row_warning.h"
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/window_fixture.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/row_mark_colours.h"
#include "shell/table/row_mark_kind.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
    RunCommandNamed(window_, "Save1");
    const QString said = "Saved 3 channels to site-a.cfg; row 2 \"462,5\" written as 462.0000";
    EXPECT_EQ(window_.StatusText(), said);
    EXPECT_EQ(PlainLogText(window_.LogMemo()), said);
    EXPECT_EQ(Row(2), u"462,5");
}

// Importing "462,550" and "461,025" fills rows 1 to 3; each carries the "reads as" tint and the
// note on its text, until its text changes. An import that splits nothing takes the marks away.
TEST_F(ShortReadingWindowTest, RowsOfANumberSplitAtACommaAreTintedAndExplained) {
    clipboard_.text = u"462,550\n461,025\n470\n";
    RunCommandNamed(window_, "Import1");
    ASSERT_EQ(Row(2), u"550.0000");
    window_.Cells().SetCurrentRow(5);

    const QString first = "\"462,550\" was read as 2 numbers, 462 and 550, because \",\" "
                          "separates numbers here: write one frequency as 462.550";
    const QString second =
        "\"461,025\" was read as 2 numbers, 461 and 25 (left out: outside 100 "
        "to 1000 MHz, the import's range), because \",\" separates numbers here: write one "
        "frequency as 461.025";
    const QString said =
        "Imported 4 values; 1 value left out: outside 100 to 1000 MHz, the import's range; " +
        first + "; " + second;
    EXPECT_EQ(window_.StatusText(), said);
    EXPECT_EQ(PlainLogText(window_.LogMemo()), said);

    const QRgb tint =
        RowColoursFor(RowMarkKind::kWarning, window_.Grid().palette()).background.rgb();
    const auto kinds = [this](int row) {
        return RowMarkKinds::FromBits(Cell(row).data(ChannelGridModel::kRowMarkKindsRole).toInt());
    };
    const QString notes[] = {first, first, second};
    for (const int row : {1, 2, 3}) {
        EXPECT_EQ(Cell(row).data(Qt::ToolTipRole).toString(), notes[row - 1]) << row;
        EXPECT_TRUE(kinds(row).Has(RowMarkKind::kWarning)) << row;
        EXPECT_EQ(DrawnBackground(row), tint) << row;
    }
    // 470 was written as one number.
    EXPECT_FALSE(Cell(4).data(Qt::ToolTipRole).isValid());
    EXPECT_TRUE(kinds(4).Empty());
    EXPECT_NE(DrawnBackground(4), tint);

    // The user writes the frequency meant: that row's mark goes, the others stay.
    TypeInto(1, "462.550");
    EXPECT_FALSE(Cell(1).data(Qt::ToolTipRole).isValid());
    EXPECT_TRUE(kinds(1).Empty());
    EXPECT_EQ(Cell(2).data(Qt::ToolTipRole).toString(), first);

    // The same values, written apart.
    clipboard_.text = u"462 550 461";
    RunCommandNamed(window_, "Import1");
    ASSERT_EQ(Row(2), u"550.0000");
    for (const int row : {1, 2, 3}) {
        EXPECT_TRUE(kinds(row).Empty()) << row;
        EXPECT_FALSE(Cell(row).data(Qt::ToolTipRole).isValid()) << row;
    }
}

// While rows hold numbers the import split at a comma, Save asks first, naming them as the
// table does, one line for each text; Cancel writes nothing. A row typed again is no longer
// named; with none left, Save asks nothing.
TEST_F(ShortReadingWindowTest, SaveAsksAboutTheRowsOfASplitNumber) {
    clipboard_.text = u"462,550\n461,025\n470\n";
    RunCommandNamed(window_, "Import1");
    const std::u16string first = u"\"462,550\" was read as 2 numbers, 462 and 550, because \",\" "
                                 u"separates numbers here: write one frequency as 462.550";
    const std::u16string second =
        u"\"461,025\" was read as 2 numbers, 461 and 25 (left out: outside 100 to 1000 MHz, the "
        u"import's range), because \",\" separates numbers here: write one frequency as 461.025";
    const QString file = QDir::toNativeSeparators(folder_.filePath("split.cfg"));

    question_.AnswerWritingOtherwise(false);
    dialogs_.Choose(file);
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1u);
    EXPECT_EQ(
        question_.written_otherwise_asked[0],
        (std::vector<std::u16string>{
            u"CH 01 and CH 02 hold numbers the import split from one text at a comma: " + first,
            u"CH 03 holds a number the import split from a text at a comma: " + second}));
    EXPECT_FALSE(QFile::exists(file));

    TypeInto(1, "462.550");
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 2u);
    EXPECT_EQ(question_.written_otherwise_asked[1],
              (std::vector<std::u16string>{
                  u"CH 02 holds a number the import split from a text at a comma: " + first,
                  u"CH 03 holds a number the import split from a text at a comma: " + second}));
    EXPECT_TRUE(QFile::exists(file));

    TypeInto(2, "461.025");
    TypeInto(3, "470.5");
    RunCommandNamed(window_, "Save1");
    EXPECT_EQ(question_.written_otherwise_asked.size(), 2u);
}

// The import's note stays on the value it belongs to when a command moves it to another row,
// also when Undo moves it back; a file opened in its place holds no value of the import.
TEST_F(ShortReadingWindowTest, TheNoteOfASplitNumberMovesWithItsValue) {
    struct Case {
        const char* command;
        int current_row;
        const char16_t* rows;   // what the question names after the command
        const char16_t* undone; // and after Undo
    };
    const Case cases[] = {
        {"PacK1", 1, u"CH 01 and CH 02", u"CH 02 and CH 03"},
        {"DeleteLine1", 1, u"CH 01 and CH 02", u"CH 02 and CH 03"},
        {"InsertLine1", 1, u"CH 03 and CH 04", u"CH 02 and CH 03"},
        {"MoveUp1", 2, u"CH 01 and CH 03", u"CH 02 and CH 03"},
        {"MoveDown1", 3, u"CH 02 and CH 04", u"CH 02 and CH 03"},
    };
    const std::u16string note = u" hold numbers the import split from one text at a comma: "
                                u"\"462,550\" was read as 2 numbers, 462 and 550, because \",\" "
                                u"separates numbers here: write one frequency as 462.550";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        clipboard_.text = u"\n462,550\n";
        RunCommandNamed(window_, "Import1");
        if (std::string_view(c.command) == "PacK1") {
            window_.Cells().SetCurrentRow(1);
            RunCommandNamed(window_, "InsertLine1"); // a gap for Pack to close
        } else {
            clipboard_.text = u"470\n462,550\n";
            RunCommandNamed(window_, "Import1");
        }
        window_.Cells().SetCurrentRow(c.current_row);
        RunCommandNamed(window_, c.command);
        for (const char16_t* rows : {c.rows, c.undone}) {
            question_.AnswerWritingOtherwise(false); // asked before the file dialog
            RunCommandNamed(window_, "Save1");
            ASSERT_FALSE(question_.written_otherwise_asked.empty());
            EXPECT_EQ(question_.written_otherwise_asked.back(),
                      std::vector<std::u16string>{rows + note});
            RunCommandNamed(window_, "Undo1");
        }
    }

    // Opened over the imported plan: the file's 462.0000 is no number the import split.
    QFile plain(folder_.filePath("plain.cfg"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("L1:462.0000,A\r\nL2:550.0000,A\r\n");
    plain.close();
    dialogs_.Choose(QDir::toNativeSeparators(folder_.filePath("plain.cfg")));
    RunCommandNamed(window_, "Open1");
    const std::size_t asked = question_.written_otherwise_asked.size();
    dialogs_.Choose(QDir::toNativeSeparators(folder_.filePath("plain.cfg")));
    RunCommandNamed(window_, "Save1");
    for (std::size_t i = asked; i < question_.written_otherwise_asked.size(); ++i) {
        for (const std::u16string& line : question_.written_otherwise_asked[i]) {
            EXPECT_EQ(line.find(u"the import split"), std::u16string::npos);
        }
    }
}

// Export CSV writes the channels Save would, so it asks Save's question first: Cancel writes
// nothing, and going on writes the values the question named.
TEST_F(ShortReadingWindowTest, CsvExportAsksWhatSaveAsks) {
    TypeInto(1, "470.00625");
    TypeInto(2, "462,5");
    const QString csv = QDir::toNativeSeparators(folder_.filePath("plan.csv"));

    question_.AnswerWritingOtherwise(false);
    dialogs_.Choose(csv);
    RunCommandNamed(window_, "ExportCsv1");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1u);
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_TRUE(dialogs_.setups.empty()); // asked before the file is chosen

    question_.AnswerWritingOtherwise(false);
    RunCommandNamed(window_, "Save1");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 2u);
    EXPECT_EQ(question_.written_otherwise_asked[0], question_.written_otherwise_asked[1]);
    const std::vector<std::u16string>& notes = question_.written_otherwise_asked[0];
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find(u"470.00625"), std::u16string::npos) << ToUtf8(notes[0]);
    EXPECT_NE(notes[1].find(u"462,5"), std::u16string::npos) << ToUtf8(notes[1]);

    RunCommandNamed(window_, "ExportCsv1");
    EXPECT_EQ(question_.written_otherwise_asked.size(), 3u);
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(),
              "bank,channel,frequency_mhz\r\nM,1,470.0063\r\nM,2,462.0000\r\n");
    EXPECT_EQ(window_.StatusText(), "Channels exported to " + csv);
}

} // namespace
} // namespace rze::testing
