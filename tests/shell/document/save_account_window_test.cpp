// What Save will write is shown before it writes: the names the file held beside the names Save
// gives, a fifth decimal with its mark, and the question that lists it all.
#include "channel_plan/row_warning.h"
#include "common/command_names.h"
#include "common/log_text.h"
#include "common/window_fixture.h"
#include "shell/table/channel_grid_model.h"

#include <string>
#include <vector>

namespace rze::testing {
namespace {

class SaveAccountWindowTest : public WindowFileTest {
public:
    void SetUp() override { ShowActive(); }

    QVariant Data(int row, int column, int role) {
        const QAbstractItemModel& model = *window_.Grid().model();
        return model.data(model.index(row, column), role);
    }
    QString Name(int row) {
        return Data(row, ChannelGridModel::kReceiverChannelColumn, Qt::DisplayRole).toString();
    }
    QString Description(int row) {
        return Data(row, kFrequencyColumn, Qt::AccessibleDescriptionRole).toString();
    }
    void Open(const char* name, const QByteArray& bytes) {
        WriteAll(PathOf(name), bytes);
        dialogs_.Choose(PathOf(name));
        RunCommandNamed(window_, "Open1");
        ASSERT_TRUE(errors_.shown.isEmpty()) << errors_.shown.join(u'\n').toStdString();
    }
    void Save(const char* name) {
        dialogs_.Choose(PathOf(name));
        RunCommandNamed(window_, "Save1");
    }
};

// A plan with gaps: each row shows the channel the file holds it as and the one Save writes it
// as, for the eye and for a screen reader; Save asks first and then writes just that.
TEST_F(SaveAccountWindowTest, ARenameIsShownWhereItIs) {
    Open("gaps.cfg", "L1:461.0250,A\r\nL5:462.5500,A\r\nM3:464.0000,A\r\n");
    EXPECT_EQ(Name(1), QStringLiteral("M3 \u2192 M1"));
    EXPECT_EQ(Name(2), QStringLiteral("L1 \u2192 M2"));
    EXPECT_EQ(Name(3), QStringLiteral("L5 \u2192 M3"));
    EXPECT_EQ(Name(4), QString());
    EXPECT_EQ(Description(3), QStringLiteral("Channel M3 (L5 in the file)"));
    EXPECT_EQ(Data(3, ChannelGridModel::kReceiverChannelColumn, Qt::ToolTipRole).toString(),
              QStringLiteral("Channel M3 (L5 in the file)"));
    EXPECT_TRUE(PlainLogText(window_.LogMemo())
                    .contains(QStringLiteral("  L5 462.5500 will be written as M3.")));

    Save("gaps.cfg");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0],
              (std::vector<std::u16string>{u"L1 461.0250 will be written as M2.",
                                           u"L5 462.5500 will be written as M3.",
                                           u"M3 464.0000 will be written as M1."}));
    EXPECT_TRUE(ReadAll(PathOf("gaps.cfg"))
                    .contains("M1:464.0000,A\r\nM2:461.0250,A\r\nM3:462.5500,A\r\n"));
    // The file now holds them under the names Save gave: nothing more to show or ask.
    EXPECT_EQ(Name(3), QStringLiteral("M3"));
    EXPECT_EQ(Description(3), QStringLiteral("Channel M3"));
    Save("gaps.cfg");
    EXPECT_EQ(question_.written_otherwise_asked.size(), 1U);
}

// A frequency with a fifth decimal is shown with it and marked with what Save writes; Cancel at
// the question leaves the file as it was.
TEST_F(SaveAccountWindowTest, AFifthDecimalIsShownAndMarkedBeforeSave) {
    Open("fine.cfg", "M1:470.00625,A\r\n");
    EXPECT_EQ(Data(1, kFrequencyColumn, Qt::DisplayRole).toString(), QStringLiteral("470.00625"));
    EXPECT_EQ(Data(1, kFrequencyColumn, ChannelGridModel::kRowWarningRole).toInt(),
              static_cast<int>(RowWarning::kRounded));
    EXPECT_EQ(Data(1, kFrequencyColumn, Qt::ToolTipRole).toString(),
              QStringLiteral("470.00625 is written as 470.0063: the frequency list file keeps "
                             "four decimals"));
    EXPECT_EQ(Name(1), QStringLiteral("M1"));

    const std::vector<std::u16string> notes{
        u"M1 470.00625 will be written as 470.0063: the frequency list file keeps four "
        u"decimals."};
    question_.AnswerWritingOtherwise(false);
    Save("fine.cfg");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0], notes);
    EXPECT_EQ(ReadAll(PathOf("fine.cfg")), QByteArray("M1:470.00625,A\r\n"));

    Save("fine.cfg");
    EXPECT_TRUE(ReadAll(PathOf("fine.cfg")).contains("M1:470.0063,A\r\n"));
    EXPECT_TRUE(window_.StatusText().contains(QStringLiteral("written as 470.0063")));
}

// A file that sets a channel twice, and one whose lines end in a carriage return alone: Open
// names what the reader passed over, and Save asks before it writes what was read.
TEST_F(SaveAccountWindowTest, LinesTheReaderPassedOverAreNamed) {
    Open("twice.cfg", "M1:461.0250,A\r\nM1:462.1250,A\r\n");
    const QString twice = QStringLiteral(
        "M1 is set twice in the file: line 2's 462.1250 replaced line 1's 461.0250.");
    EXPECT_TRUE(PlainLogText(window_.LogMemo()).contains(twice));

    Open("mac.cfg", "M1:461.0250,A\rM2:462.0000,A\rM3:463.0000,A\r");
    Save("mac.cfg");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0],
              std::vector<std::u16string>{
                  u"Line 1 of the file holds lines that end in a carriage return alone: they were "
                  u"read as one line, and only its first channel was set."});
}

// A plan whose read stopped at line 3: the Log at Open and the question before Save name the
// line passed over and the channel the read never reached; Save over that file asks once more.
// Read again whole, the file is no longer one read in part.
TEST_F(SaveAccountWindowTest, APlanReadInPartNamesWhatSaveDrops) {
    WriteAll(PathOf("part.cfg"), "M1:461.0250,A\r\nH10:462.1250,A\r\nM2:4x\r\nM3:462.1250,A\r\n");
    dialogs_.Choose(PathOf("part.cfg"));
    RunCommandNamed(window_, "Open1");
    ASSERT_EQ(errors_.shown.size(), 1);
    const std::vector<std::u16string> notes{
        u"line 2 \"H10:462.1250,A\" names no channel: Save does not write it again",
        u"The read stopped at line 3: M3 462.1250, which the file sets from there on, was not "
        u"read, and Save does not write it."};
    const QString log = PlainLogText(window_.LogMemo());
    for (const std::u16string& note : notes) {
        EXPECT_TRUE(log.contains(QString::fromStdU16String(u"  " + note))) << log.toStdString();
    }

    question_.AnswerReplace(false);
    Save("part.cfg");
    ASSERT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.written_otherwise_asked[0], notes);
    EXPECT_EQ(question_.replace_asked.size(), 1U);
    EXPECT_TRUE(ReadAll(PathOf("part.cfg")).contains("M3:462.1250,A"));

    errors_.shown.clear();
    Open("part.cfg", "M1:461.0250,A\r\nM2:462.0000,A\r\n");
    Save("part.cfg");
    EXPECT_EQ(question_.written_otherwise_asked.size(), 1U);
    EXPECT_EQ(question_.replace_asked.size(), 1U);
    EXPECT_TRUE(ReadAll(PathOf("part.cfg")).contains("\nM1:461.0250,A\r\nM2:462.0000,A\r\n"));
}

} // namespace
} // namespace rze::testing
