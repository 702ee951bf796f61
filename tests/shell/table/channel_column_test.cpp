// The table's "Saved as" column: beside each frequency, the channel under which Save would write
// it, as the receiver names it, following every edit; the cursor never enters it.
#include "channel_plan/text_routines.h"
#include "common/command_names.h"
#include "common/window_fixture.h"
#include "exchange/channel_names.h"
#include "exchange/receiver_channels.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTranslator>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rze::testing {
namespace {

constexpr int kNameColumn = ChannelGridModel::kReceiverChannelColumn;

class ChannelColumnTest : public WindowTest {
public:
    void SetUp() override { ShowActive(); }

    QString Name(int row) {
        const QAbstractItemModel& model = *window_.Grid().model();
        return model.data(model.index(row, kNameColumn)).toString();
    }

    // Every row's name is the channel of the file Save would write now that holds its
    // frequency; rows without one have none.
    void ExpectNamesAsSaved() {
        const ReceiverChannels saved = ChannelsAsSaved(window_.Cells());
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            const int channel = ChannelRow(Name(row).toStdU16String());
            if (!IsValidFreq(RowFreq(window_.Cells(), row))) {
                EXPECT_EQ(Name(row), QString()) << row;
                continue;
            }
            ASSERT_NE(channel, 0) << row << " " << Name(row).toStdString();
            const auto& value = saved[static_cast<std::size_t>(channel - kFirstChannelRow)];
            ASSERT_TRUE(value.has_value()) << row;
            EXPECT_EQ(FormatFixed(*value, 4), FormatFixed(RowFreq(window_.Cells(), row), 4)) << row;
        }
    }
};

struct NameCase {
    const char* name;
    // Applied after USA Standard (rows 1 to 9 are M1 to M9, rows 10 to 15 L1 to L6).
    std::vector<std::pair<int, std::u16string>> rows;
    int current_row;
    std::function<void(ChannelColumnTest&)> act;
    // Rows and the names they show afterwards ("" for none).
    std::vector<std::pair<int, const char*>> names;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class ChannelNamesFollowTest : public ChannelColumnTest,
                               public ::testing::WithParamInterface<NameCase> {};

TEST_P(ChannelNamesFollowTest, EveryEditUndoAndRedo) {
    RunCommandNamed(window_, "USAStandard1");
    for (const auto& [row, text] : GetParam().rows) {
        SetRowText(window_.Cells(), row, text);
    }
    window_.Cells().SetCurrentRow(GetParam().current_row);
    GetParam().act(*this);
    for (const auto& [row, name] : GetParam().names) {
        EXPECT_EQ(Name(row), QString::fromUtf8(name)) << "row " << row;
    }
    ExpectNamesAsSaved();
}

const NameCase kNameCases[] = {
    {"TypingANewFrequency",
     {},
     16,
     [](ChannelColumnTest& t) { t.Type("465"); },
     {{15, "L6"}, {16, "L7"}, {17, ""}}},
    {"TypingTextThatIsNoFrequency",
     {},
     3,
     [](ChannelColumnTest& t) { t.Type("abc"); },
     {{2, "M2"}, {3, ""}, {4, "M3"}, {10, "M9"}, {11, "L1"}, {15, "L5"}}},
    // The 19th frequency moves rows 1 to 9 from bank M to L, and rows 10 to 18 to M.
    {"TypingTheNineteenthFrequency",
     {{16, u"465"}, {17, u"465.1"}, {18, u"465.2"}},
     19,
     [](ChannelColumnTest& t) { t.Type("465.3"); },
     {{1, "L1"}, {9, "L9"}, {10, "M1"}, {18, "M9"}, {19, "H1"}}},
    {"ClearingTheNineteenthFrequency",
     {{16, u"465"}, {17, u"465.1"}, {18, u"465.2"}, {19, u"465.3"}},
     19,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_Backspace); },
     {{1, "M1"}, {10, "L1"}, {18, "L9"}, {19, ""}}},
    {"PackClosesAGap",
     {{3, u""}},
     1,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_F4); },
     {{3, "M3"}, {9, "M9"}, {10, "L1"}, {14, "L5"}, {15, ""}}},
    {"MoveUpOverAnInvalidRow",
     {{3, u"abc"}},
     4,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_F2); },
     {{2, "M2"}, {3, "M3"}, {4, ""}, {5, "M4"}}},
    {"MoveDownPastAnInvalidRow",
     {{4, u"abc"}},
     3,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_F3); },
     {{3, ""}, {4, "M3"}, {5, "M4"}}},
    {"MoveDownKeepsTheNamesOfValidRows",
     {},
     9,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_F3); },
     {{9, "M9"}, {10, "L1"}}},
    {"InsertAtRowOne",
     {},
     1,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_Insert, Qt::ControlModifier); },
     {{1, ""}, {2, "M1"}, {10, "M9"}, {11, "L1"}, {16, "L6"}}},
    {"DeleteAtRowOne",
     {},
     1,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_Delete, Qt::ControlModifier); },
     {{1, "M1"}, {9, "M9"}, {10, "L1"}, {14, "L5"}, {15, ""}}},
    {"UndoOfADelete",
     {},
     1,
     [](ChannelColumnTest& t) {
         t.Press(Qt::Key_Delete, Qt::ControlModifier);
         t.Press(Qt::Key_Z, Qt::ControlModifier);
     },
     {{1, "M1"}, {10, "L1"}, {15, "L6"}}},
    {"RedoOfADelete",
     {},
     1,
     [](ChannelColumnTest& t) {
         t.Press(Qt::Key_Delete, Qt::ControlModifier);
         t.Press(Qt::Key_Z, Qt::ControlModifier);
         t.Press(Qt::Key_Y, Qt::ControlModifier);
     },
     {{1, "M1"}, {14, "L5"}, {15, ""}}},
    {"UndoOfTyping",
     {},
     16,
     [](ChannelColumnTest& t) {
         t.Type("465");
         t.Press(Qt::Key_Z, Qt::ControlModifier);
     },
     {{15, "L6"}, {16, ""}}},
    {"ClearAll",
     {},
     1,
     [](ChannelColumnTest& t) { t.Press(Qt::Key_C, Qt::AltModifier); },
     {{1, ""}, {10, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Edits, ChannelNamesFollowTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows that Save leaves out have no name: empty, not a number, out of range, and the text
// that Pack leaves in row 27 behind 26 frequencies, which Save writes as a placeholder.
TEST_F(ChannelColumnTest, RowsSaveLeavesOutHaveNoName) {
    SetRows({{1, u"461.0250"}, {2, u"abc"}, {3, u"900"}, {4, u"  "}, {5, u" 462.5 MHz"}});
    EXPECT_EQ(Name(1), "M1");
    EXPECT_EQ(Name(2), "");
    EXPECT_EQ(Name(3), "");
    EXPECT_EQ(Name(4), "");
    EXPECT_EQ(Name(5), "M2"); // written as 462.5000
    EXPECT_EQ(Name(6), "");
    ExpectNamesAsSaved();

    FillRows(1, 26, u"461.");
    SetRows({{27, u"abc"}});
    EXPECT_EQ(Name(1), "L1");
    EXPECT_EQ(Name(26), "H8");
    EXPECT_EQ(Name(27), "");
    ExpectNamesAsSaved();
}

// The column is read-only and takes no cursor: arrows, Home and End and clicks leave the cursor
// in the frequency column, and copy still copies the frequency.
TEST_F(ChannelColumnTest, TheCursorStaysInTheFrequencyColumn) {
    SetRows({{2, u"461.0250"}, {3, u"462.5000"}});
    window_.Cells().SetCurrentRow(2);
    QAbstractItemModel& model = *window_.Grid().model();
    const Qt::ItemFlags flags = model.flags(model.index(2, kNameColumn));
    EXPECT_FALSE(flags.testFlag(Qt::ItemIsSelectable));
    EXPECT_FALSE(flags.testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.setData(model.index(2, kNameColumn), QStringLiteral("L1")));

    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_End, Qt::NoModifier},
                                                                {Qt::Key_Right, Qt::NoModifier},
                                                                {Qt::Key_End, Qt::ControlModifier},
                                                                {Qt::Key_Right, Qt::NoModifier}}) {
        Press(key, modifiers);
        EXPECT_EQ(window_.Grid().currentIndex().column(), kFrequencyColumn) << key;
    }
    EXPECT_EQ(window_.Cells().CurrentRow(), kLastChannelRow); // Ctrl+End, as ever
    EXPECT_EQ(window_.Grid().OpenEditorRow(), kLastChannelRow);
    window_.Cells().SetCurrentRow(2);
    Press(Qt::Key_Down);
    EXPECT_EQ(window_.Cells().CurrentRow(), 3);

    const QRect name_cell = window_.Grid().visualRect(model.index(2, kNameColumn));
    ASSERT_FALSE(name_cell.isEmpty());
    QTest::mouseClick(window_.Grid().viewport(), Qt::LeftButton, {}, name_cell.center());
    EXPECT_EQ(window_.Grid().currentIndex(), model.index(3, kFrequencyColumn));
    ASSERT_NE(window_.Grid().OpenEditor(), nullptr);
    EXPECT_EQ(KeyTarget(), window_.Grid().OpenEditor());

    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_.text, u"462.5000");
}

// The column's header says what it holds; a screen reader hears the channel with the frequency,
// also in the open editor, whose row may be renamed by an edit of another row.
TEST_F(ChannelColumnTest, HeaderAndScreenReaderTexts) {
    const QAbstractItemModel& model = *window_.Grid().model();
    EXPECT_EQ(model.headerData(kNameColumn, Qt::Horizontal).toString(), "Saved as");
    EXPECT_FALSE(window_.Grid().isColumnHidden(kNameColumn));
    EXPECT_EQ(window_.Grid().horizontalHeader()->sectionResizeMode(kNameColumn),
              QHeaderView::Fixed);

    FillRows(1, 18, u"461.");
    SetRows({{20, u"abc"}});
    const auto description = [&model](int row) {
        return model.data(model.index(row, kFrequencyColumn), Qt::AccessibleDescriptionRole)
            .toString();
    };
    EXPECT_EQ(description(1), "Channel M1");
    EXPECT_EQ(description(20), "Invalid: not a number"); // no channel; why it is tinted
    window_.Cells().SetCurrentRow(1);
    ASSERT_NE(window_.Grid().OpenEditor(), nullptr);
    EXPECT_EQ(window_.Grid().OpenEditor()->accessibleDescription(), "Channel M1");

    SetRows({{19, u"470"}}); // the 19th frequency: rows 1 to 9 are bank L now
    EXPECT_EQ(description(1), "Channel L1");
    EXPECT_EQ(window_.Grid().OpenEditor()->accessibleDescription(), "Channel L1");
}

// A language that says the column's header in a much longer word than English.
class LongHeaderTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return qstrcmp(source, "Saved as") == 0 ? QStringLiteral("Gespeichert unter dem Namen")
                                                : QString();
    }
};

TEST(ChannelColumnWidthTest, TheColumnFitsAHeaderLongerInAnotherLanguage) {
    LongHeaderTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    ChannelGridModel model;
    ChannelGridView view(model);
    const QString header = model.headerData(kNameColumn, Qt::Horizontal).toString();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(header, "Gespeichert unter dem Namen");
    EXPECT_GT(view.columnWidth(kNameColumn),
              view.horizontalHeader()->fontMetrics().horizontalAdvance(header));
}

} // namespace
} // namespace rze::testing
